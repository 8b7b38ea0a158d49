<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>text</name>
    <message>
        <source>Change Folder Setting</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The filter list could not be saved to %1.</source>
        <translation>Die Filterliste konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Local Directory</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Local Directory of Files</source>
        <translation>Dateien im lokalen Ordner</translation>
    </message>
    <message>
        <source>Set Remote Directory</source>
        <translation>Entfernten Ordner öffnen</translation>
    </message>
    <message>
        <source>Download Files</source>
        <translation>Dateien herunterladen</translation>
    </message>
    <message>
        <source>Upload Files</source>
        <translation>Dateien hochladen</translation>
    </message>
    <message>
        <source>Apply Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Change address</source>
        <translation>Adresse ändern</translation>
    </message>
    <message>
        <source>Change local folder</source>
        <translation>Lokalen Ordner ändern</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>File type filter</source>
        <translation>Dateitypfilter</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>List Saved to %1</source>
        <translation>Liste gespeichert in %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Change Local Directory</source>
        <translation>Lokalen Ordner ändern</translation>
    </message>
    <message>
        <source>Change User Settings</source>
        <translation>Benutzereinstellungen ändern</translation>
    </message>
    <message>
        <source>Switch Remote Server Type</source>
        <translation>Art des entfernten Servers wechseln</translation>
    </message>
    <message>
        <source>Save Directory List to File</source>
        <translation>Ordnerliste in Datei speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Über Quillmere</translation>
    </message>
    <message>
        <source>Address: ftp://</source>
        <translation>Adresse: ftp://</translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation>Netzlaufwerk</translation>
    </message>
    <message>
        <source>Esc stops the transfer.</source>
        <translation>Esc hält die Übertragung an.</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Anonymous User</source>
        <translation>Anonymer Benutzer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Schließen ohne zu speichern</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Der Port muss eine ganze Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Quillmere - An Internet File Transfer Tool</source>
        <translation>Quillmere - Ein Werkzeug für Dateiübertragungen im Internet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder neuer</translation>
    </message>
    <message>
        <source>The makers&apos; page</source>
        <translation>Die Seite der Hersteller</translation>
    </message>
    <message>
        <source>the makers&apos; page</source>
        <translation>die Seite der Hersteller</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>%1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>the manual</source>
        <translation>das Handbuch</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot connect to the server</source>
        <translation>keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>refused by the server or the connection broke</source>
        <translation>vom Server abgelehnt oder die Verbindung brach ab</translation>
    </message>
    <message>
        <source>the local file cannot be read or written</source>
        <translation>die lokale Datei kann nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine Antwort in der Zeit</translation>
    </message>
    <message>
        <source>not a request the server can take</source>
        <translation>keine Anfrage, die der Server annehmen kann</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>%1 of %2 files were copied.</source>
        <translation>%1 von %2 Dateien wurden kopiert.</translation>
    </message>
    <message>
        <source>These files were not copied:</source>
        <translation>Diese Dateien wurden nicht kopiert:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Bad URL %1</source>
        <translation>Ungültige Adresse %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>Transfer finished</source>
        <translation>Übertragung beendet</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Operation Complete.</source>
        <translation>Vorgang abgeschlossen.</translation>
    </message>
    <message>
        <source>No Files Selected or Copied.</source>
        <translation>Keine Dateien ausgewählt oder kopiert.</translation>
    </message>
    <message>
        <source>modified %1</source>
        <translation>geändert %1</translation>
    </message>
    <message>
        <source>size and date not known</source>
        <translation>Größe und Datum unbekannt</translation>
    </message>
    <message>
        <source>The local file %1 (%2) would be replaced by the remote one, whose date is not known.
Replace the local file?</source>
        <translation>Die lokale Datei %1 (%2) würde durch die entfernte ersetzt, deren Datum unbekannt ist.
Die lokale Datei ersetzen?</translation>
    </message>
    <message>
        <source>The local file %1 (%2) is newer than the remote one (%3).
Replace the local file?</source>
        <translation>Die lokale Datei %1 (%2) ist neuer als die entfernte (%3).
Die lokale Datei ersetzen?</translation>
    </message>
    <message>
        <source>The remote side has a file %1 already (%2).
Replace it with the local file?</source>
        <translation>Auf der entfernten Seite gibt es die Datei %1 schon (%2).
Sie durch die lokale Datei ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Error %1 Found</source>
        <translation>Fehler %1 aufgetreten</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1.</source>
        <translation>Der Server ist nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>The remote directory could not be listed: %1.</source>
        <translation>Der entfernte Ordner konnte nicht aufgelistet werden: %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The network folder %1 does not exist.</source>
        <translation>Der Netzwerkordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The network folder %1 cannot be read.</source>
        <translation>Der Netzwerkordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>a folder; only files are uploaded</source>
        <translation>ein Ordner; nur Dateien werden hochgeladen</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>not a plain file name</source>
        <translation>kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>%1 of %2: %3%4</source>
        <translation>%1 von %2: %3%4</translation>
    </message>
    <message>
        <source>%1: %2%3 (file %4 of %5)</source>
        <translation>%1: %2%3 (Datei %4 von %5)</translation>
    </message>
    <message>
        <source>Local Directory %1</source>
        <translation>Lokaler Ordner %1</translation>
    </message>
    <message>
        <source>Network Drive %1</source>
        <translation>Netzlaufwerk %1</translation>
    </message>
    <message>
        <source> (encrypted)</source>
        <translation> (verschlüsselt)</translation>
    </message>
    <message>
        <source> (not encrypted)</source>
        <translation> (unverschlüsselt)</translation>
    </message>
    <message>
        <source>Warning: the certificate of %1 has changed since you trusted it. The server may have a new certificate, or someone may be intercepting the connection.</source>
        <translation>Achtung: Das Zertifikat von %1 hat sich geändert, seit Sie ihm vertraut haben. Der Server hat vielleicht ein neues Zertifikat, oder jemand hört die Verbindung ab.</translation>
    </message>
    <message>
        <source>The server %1 presents a certificate that this computer does not trust.</source>
        <translation>Der Server %1 zeigt ein Zertifikat, dem dieser Rechner nicht vertraut.</translation>
    </message>
    <message>
        <source>Subject: %1
Issuer: %2
Valid from %3 until %4
SHA-256 fingerprint:
%5</source>
        <translation>Inhaber: %1
Aussteller: %2
Gültig von %3 bis %4
SHA-256-Fingerabdruck:
%5</translation>
    </message>
    <message>
        <source>Trust the new certificate for this server? OK trusts it and connects; Cancel does not connect.</source>
        <translation>Dem neuen Zertifikat für diesen Server vertrauen? OK vertraut ihm und verbindet; Abbrechen verbindet nicht.</translation>
    </message>
    <message>
        <source>Trust this certificate for this server? OK trusts it and connects; Cancel does not connect.</source>
        <translation>Diesem Zertifikat für diesen Server vertrauen? OK vertraut ihm und verbindet; Abbrechen verbindet nicht.</translation>
    </message>
    <message>
        <source>The trusted certificate could not be saved to %1; it is trusted until Quillmere ends.</source>
        <translation>Das vertraute Zertifikat konnte nicht in %1 gespeichert werden; ihm wird vertraut, bis Quillmere endet.</translation>
    </message>
    <message>
        <source>Host key type: %1
SHA-256 fingerprint:
%2</source>
        <translation>Art des Host-Schlüssels: %1
SHA-256-Fingerabdruck:
%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The server %1 is not known to this computer.

%2

Trust this host key for this server? OK trusts it and connects; Cancel does not connect.</source>
        <translation>Der Server %1 ist diesem Rechner nicht bekannt.

%2

Diesem Host-Schlüssel für diesen Server vertrauen? OK vertraut ihm und verbindet; Abbrechen verbindet nicht.</translation>
    </message>
    <message>
        <source>Warning: the host key of %1 has changed since you trusted it. The server may have a new key, or someone may be intercepting the connection. Quillmere does not connect to it.

%2

If you know that the server&apos;s key was changed, remove the line for %3 from %4 (or from ~/.ssh/known_hosts) and connect again.</source>
        <translation>Achtung: Der Host-Schlüssel von %1 hat sich geändert, seit Sie ihm vertraut haben. Der Server hat vielleicht einen neuen Schlüssel, oder jemand hört die Verbindung ab. Quillmere verbindet sich nicht mit ihm.

%2

Wenn Sie wissen, dass der Schlüssel des Servers geändert wurde, entfernen Sie die Zeile für %3 aus %4 (oder aus ~/.ssh/known_hosts) und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>The host key could not be saved to %1; it is trusted until Quillmere ends.</source>
        <translation>Der Host-Schlüssel konnte nicht in %1 gespeichert werden; ihm wird vertraut, bis Quillmere endet.</translation>
    </message>
    <message>
        <source>the server&apos;s disk is full</source>
        <translation>der Datenträger des Servers ist voll</translation>
    </message>
    <message>
        <source>the host name is not known</source>
        <translation>der Rechnername ist unbekannt</translation>
    </message>
    <message>
        <source>the host does not answer</source>
        <translation>der Rechner antwortet nicht</translation>
    </message>
    <message>
        <source>the server stopped answering</source>
        <translation>der Server antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the user name or password was refused</source>
        <translation>Benutzername oder Passwort wurde abgelehnt</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not FTP</source>
        <translation>die Antwort des Servers ist kein FTP</translation>
    </message>
    <message>
        <source>the folder does not exist, or permission was denied</source>
        <translation>der Ordner existiert nicht, oder der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>the file does not exist, or permission was denied</source>
        <translation>die Datei existiert nicht, oder der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>the server refused the file (permission denied)</source>
        <translation>der Server hat die Datei abgelehnt (Zugriff verweigert)</translation>
    </message>
    <message>
        <source>the connection dropped</source>
        <translation>die Verbindung ist abgebrochen</translation>
    </message>
    <message>
        <source>the server does not offer encryption</source>
        <translation>der Server bietet keine Verschlüsselung an</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not trusted</source>
        <translation>dem Zertifikat des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has changed</source>
        <translation>das Zertifikat des Servers hat sich geändert</translation>
    </message>
    <message>
        <source>the encrypted connection could not be set up</source>
        <translation>die verschlüsselte Verbindung konnte nicht aufgebaut werden</translation>
    </message>
    <message>
        <source>the server stopped sending</source>
        <translation>der Server sendet nicht mehr</translation>
    </message>
    <message>
        <source>the server kept only part of the file</source>
        <translation>der Server hat nur einen Teil der Datei behalten</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed since it was trusted</source>
        <translation>der Host-Schlüssel des Servers hat sich geändert, seit ihm vertraut wurde</translation>
    </message>
    <message>
        <source>the server&apos;s host key is not trusted</source>
        <translation>dem Host-Schlüssel des Servers wird nicht vertraut</translation>
    </message>
    <message>
        <source>the user name, password or key was refused</source>
        <translation>Benutzername, Passwort oder Schlüssel wurde abgelehnt</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified</source>
        <translation>der Host-Schlüssel des Servers konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the server does not speak SSH</source>
        <translation>der Server spricht kein SSH</translation>
    </message>
    <message>
        <source>Downloads and uploads files on FTP servers and network folders.</source>
        <translation>Lädt Dateien von FTP-Servern und Netzwerkordnern herunter und dorthin hoch.</translation>
    </message>
    <message>
        <source> %1 files had blanks in the names and were not copied.</source>
        <translation>%1 Dateien hatten Leerzeichen im Namen und wurden nicht kopiert.</translation>
    </message>
    <message>
        <source>not a plain folder name</source>
        <translation>kein einfacher Ordnername</translation>
    </message>
    <message>
        <source>more than %1 levels deep</source>
        <translation>mehr als %1 Ebenen tief</translation>
    </message>
    <message>
        <source>the same server folder as %1, copied once</source>
        <translation>derselbe Serverordner wie %1, einmal kopiert</translation>
    </message>
    <message>
        <source>the local folder cannot be made</source>
        <translation>der lokale Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Größe: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Geändert: %1</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source> %1 files had blanks in their names and were not copied.</source>
        <translation>%1 Dateien hatten Leerzeichen im Namen und wurden nicht kopiert.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cannot open the display; set DISPLAY or run under a desktop</source>
        <translation>die Anzeige kann nicht geöffnet werden; setzen Sie DISPLAY oder starten Sie das Programm auf einer Arbeitsoberfläche</translation>
    </message>
    <message>
        <source>Tavorin Twenty-One</source>
        <translation>Tavorin Siebzehn und Vier</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <source>... go up</source>
        <translation>... nach oben</translation>
    </message>
</context>
</TS>
