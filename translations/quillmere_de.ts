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
</context>
</TS>
