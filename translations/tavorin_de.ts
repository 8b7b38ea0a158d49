<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>text</name>
    <message>
        <source>Bank %1, debt %2</source>
        <translation>Bank %1, Schulden %2</translation>
    </message>
    <message>
        <source>You Owe %1, Limit is %2</source>
        <translation>Schulden %1, Grenze %2</translation>
    </message>
    <message>
        <source>Your saved bank balance and debt could not be read from %1 (%2). This game starts with a bank of %3 and no debt.</source>
        <translation>Ihr gespeicherter Kontostand und Ihre Schulden konnten nicht aus %1 gelesen werden (%2). Dieses Spiel beginnt mit einer Bank von %3 und ohne Schulden.</translation>
    </message>
    <message>
        <source>Your saved bank balance and debt in %1 could not be read when this game started (%2). Replace that file with this game&apos;s bank balance and debt?

OK replaces it; Cancel leaves it as it is.</source>
        <translation>Ihr gespeicherter Kontostand und Ihre Schulden in %1 konnten beim Start dieses Spiels nicht gelesen werden (%2). Diese Datei durch den Kontostand und die Schulden dieses Spiels ersetzen?

OK ersetzt sie; Abbrechen lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>Your bank balance and debt could not be saved to %1.</source>
        <translation>Ihr Kontostand und Ihre Schulden konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>face-down card</source>
        <translation>verdeckte Karte</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>D-D</source>
        <translation>Verd.</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Vers.</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Tilgen</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>House rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tavorin is already running.</source>
        <translation>Tavorin läuft bereits.</translation>
    </message>
    <message>
        <source>Your statistics could not be read from %1 (%2). This game keeps statistics of its own deals only and leaves that file as it is.</source>
        <translation>Ihre Statistik konnte nicht aus %1 gelesen werden (%2). Dieses Spiel führt nur über seine eigenen Runden Statistik und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Your statistics in %1 are damaged (%2). They start again from nothing.</source>
        <translation>Ihre Statistik in %1 ist beschädigt (%2). Sie beginnt wieder bei null.</translation>
    </message>
    <message>
        <source>Your statistics in %1 are damaged (%2). They start again from nothing; the damaged file is kept as %3.</source>
        <translation>Ihre Statistik in %1 ist beschädigt (%2). Sie beginnt wieder bei null; die beschädigte Datei bleibt als %3 erhalten.</translation>
    </message>
    <message>
        <source>Your statistics could not be saved to %1.</source>
        <translation>Ihre Statistik konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Your statistics could not be reset: %1 could not be written.</source>
        <translation>Ihre Statistik konnte nicht zurückgesetzt werden: %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 deal</source>
        <translation>%1 Runde</translation>
    </message>
    <message>
        <source>%1 deals</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>Deals played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Hands won</source>
        <translation>Gewonnene Hände</translation>
    </message>
    <message>
        <source>Hands lost</source>
        <translation>Verlorene Hände</translation>
    </message>
    <message>
        <source>Hands pushed</source>
        <translation>Unentschiedene Hände</translation>
    </message>
    <message>
        <source>Naturals</source>
        <translation>Blackjacks</translation>
    </message>
    <message>
        <source>Double downs</source>
        <translation>Verdopplungen</translation>
    </message>
    <message>
        <source>Splits</source>
        <translation>Teilungen</translation>
    </message>
    <message>
        <source>Surrenders</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Insurance taken</source>
        <translation>Versicherungen abgeschlossen</translation>
    </message>
    <message>
        <source>Insurance paid</source>
        <translation>Versicherungen ausgezahlt</translation>
    </message>
    <message>
        <source>Net result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Biggest win</source>
        <translation>Größter Gewinn</translation>
    </message>
    <message>
        <source>Biggest loss</source>
        <translation>Größter Verlust</translation>
    </message>
    <message>
        <source>Longest winning run</source>
        <translation>Längste Gewinnserie</translation>
    </message>
    <message>
        <source>Longest losing run</source>
        <translation>Längste Verlustserie</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Bank after every deal</source>
        <translation>Bank nach jeder Runde</translation>
    </message>
    <message>
        <source>Earlier games</source>
        <translation>Frühere Spiele</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Forgets every deal recorded, after asking</source>
        <translation>Vergisst nach Rückfrage jede aufgezeichnete Runde</translation>
    </message>
    <message>
        <source>Bank after every deal: no deals recorded yet</source>
        <translation>Bank nach jeder Runde: noch keine Runden aufgezeichnet</translation>
    </message>
    <message>
        <source>Reset the statistics? Every deal recorded, of this game and of earlier ones, is forgotten.

OK resets them; Cancel keeps them.</source>
        <translation>Statistik zurücksetzen? Jede aufgezeichnete Runde, aus diesem und aus früheren Spielen, wird vergessen.

OK setzt sie zurück; Abbrechen behält sie.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add to Bank Balance</source>
        <translation>Bank aufstocken</translation>
    </message>
    <message>
        <source>Pay Debt</source>
        <translation>Schulden tilgen</translation>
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
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About Tavorin</source>
        <translation>Über Tavorin</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Ver­doppeln</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Dealer Has</source>
        <translation>Geber hat</translation>
    </message>
    <message>
        <source>First Hand Has</source>
        <translation>Erste Hand hat</translation>
    </message>
    <message>
        <source>Second Hand Has</source>
        <translation>Zweite Hand hat</translation>
    </message>
    <message>
        <source>Bet:</source>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dazu</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>%1 chip</source>
        <translation>Chip %1</translation>
    </message>
    <message>
        <source>adds to or subtracts from the bet, as Add or Subtract is chosen</source>
        <translation>erhöht oder senkt den Einsatz, je nachdem, ob Dazu oder Weg gewählt ist</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The amount; B puts the last deal&apos;s bet back</source>
        <translation>Der Betrag; B setzt den Einsatz der letzten Runde wieder ein</translation>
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
        <source>Limit is %1</source>
        <translation>Grenze %1</translation>
    </message>
    <message>
        <source> with Tavorin</source>
        <translation> mit Tavorin</translation>
    </message>
    <message>
        <source>Insurance Paid %1</source>
        <translation>Versicherung zahlt %1</translation>
    </message>
    <message>
        <source>Insurance Cost %1</source>
        <translation>Versicherung kostet %1</translation>
    </message>
    <message>
        <source>You Lose %1</source>
        <translation>Verloren %1</translation>
    </message>
    <message>
        <source>You Win %1%2</source>
        <translation>Gewonnen %1%2</translation>
    </message>
    <message>
        <source>Surrender, You Lose %1</source>
        <translation>Aufgegeben, verloren %1</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Empfehlung</translation>
    </message>
</context>
</TS>
