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
    <message>
        <source>Next deal, for each 1 staked:</source>
        <translation>Nächste Runde, je 1 Einsatz:</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>%1 cards to deal before the shuffle.</source>
        <translation>Noch %1 Karten bis zum Mischen.</translation>
    </message>
    <message>
        <source>Nothing to choose now.</source>
        <translation>Jetzt gibt es nichts zu wählen.</translation>
    </message>
    <message>
        <source>For each 1 staked on the hand:</source>
        <translation>Je 1 Einsatz auf die Hand:</translation>
    </message>
    <message>
        <source>Insurance: for each 1 insured.</source>
        <translation>Versicherung: je 1 Versicherungseinsatz.</translation>
    </message>
    <message>
        <source>* approximate: the first split hand&apos;s cards counted as unseen.</source>
        <translation>* ungefähr: die Karten der ersten geteilten Hand als ungesehen gezählt.</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Expected results</source>
        <translation>Erwartete Ergebnisse</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Working it out ...</source>
        <translation>Wird berechnet ...</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>half</source>
        <translation>die Hälfte</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>ein Viertel</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>das %1-Fache</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>One deck of %1. Once %2 have been dealt, the whole deck is shuffled again before the next card, even in the middle of a deal; %3 of each shuffle is never dealt.</source>
        <translation>Ein Kartenspiel mit %1. Sobald %2 ausgegeben sind, wird vor der nächsten Karte das ganze Spiel neu gemischt, auch mitten in einer Runde; %3 jeder Mischung wird nie ausgegeben.</translation>
    </message>
    <message>
        <source>One deck of %1. Once %2 have been dealt, the whole deck is shuffled again before the next card, even in the middle of a deal; %3 of each shuffle are never dealt.</source>
        <translation>Ein Kartenspiel mit %1. Sobald %2 ausgegeben sind, wird vor der nächsten Karte das ganze Spiel neu gemischt, auch mitten in einer Runde; %3 jeder Mischung werden nie ausgegeben.</translation>
    </message>
    <message>
        <source>A bet must be more than 0 and no more than your bank. A new player&apos;s bank is %1.</source>
        <translation>Ein Einsatz muss größer als 0 sein und darf Ihre Bank nicht übersteigen. Ein neuer Spieler beginnt mit einer Bank von %1.</translation>
    </message>
    <message>
        <source>The dealer draws below %1 and stands on every %1, a soft one too. The dealer counts an ace as 11 only when holding exactly one ace; your aces count as 11 whenever that does not take you over 21.</source>
        <translation>Der Geber zieht unter %1 und bleibt bei jeder %1 stehen, auch bei einer weichen. Der Geber zählt ein Ass nur dann als 11, wenn er genau ein Ass hält; Ihre Asse zählen als 11, wann immer Sie damit nicht über 21 kommen.</translation>
    </message>
    <message>
        <source>A win pays your stake, a loss costs it and a push gives it back. A natural (21 with your first two cards) pays %1 the stake, rounded down to a whole amount.</source>
        <translation>Ein Gewinn zahlt Ihren Einsatz aus, ein Verlust kostet ihn, und ein Unentschieden gibt ihn zurück. Ein Blackjack (21 mit Ihren ersten beiden Karten) zahlt %1 des Einsatzes, abgerundet auf einen ganzen Betrag.</translation>
    </message>
    <message>
        <source>A hand that reaches 21 stands by itself. If your first two cards make 21 and the dealer&apos;s up card is not an ace, the dealer plays at once.</source>
        <translation>Eine Hand, die 21 erreicht, bleibt von selbst stehen. Ergeben Ihre ersten beiden Karten 21 und ist die offene Karte des Gebers kein Ass, spielt der Geber sofort.</translation>
    </message>
    <message>
        <source>A hand over 21 loses at once, except a split hand: it waits for the dealer, and if the dealer goes over 21 too, it is a push.</source>
        <translation>Eine Hand über 21 verliert sofort, ausgenommen eine geteilte Hand: sie wartet auf den Geber, und kommt auch der Geber über 21, ist es ein Unentschieden.</translation>
    </message>
    <message>
        <source>Double Down, before you take a card: raise the stake of the hand in play to at most %1 what it was, and never below it; you get exactly one more card.</source>
        <translation>Verdoppeln, bevor Sie eine Karte nehmen: Sie erhöhen den Einsatz der Hand im Spiel auf höchstens %1 des bisherigen, nie darunter, und erhalten genau eine weitere Karte.</translation>
    </message>
    <message>
        <source>Insurance, offered while the dealer&apos;s up card is an ace and before you take a card: up to %1 your stake, rounded down. It pays %2 itself when the dealer has a natural and is lost otherwise. After a split it is settled once for each hand.</source>
        <translation>Versicherung, angeboten, solange die offene Karte des Gebers ein Ass ist und bevor Sie eine Karte nehmen: höchstens %1 Ihres Einsatzes, abgerundet. Sie zahlt %2 ihres Betrags, wenn der Geber einen Blackjack hat, und ist sonst verloren. Nach einer Teilung wird sie für jede Hand einmal abgerechnet.</translation>
    </message>
    <message>
        <source>Surrender, before you take a card: you give up the hand and lose %1 its stake, rounded down. A single hand&apos;s surrender ends the deal with the hole card still down, and the insurance is neither paid nor charged.</source>
        <translation>Aufgeben, bevor Sie eine Karte nehmen: Sie geben die Hand auf und verlieren %1 ihres Einsatzes, abgerundet. Geben Sie eine einzelne Hand auf, endet die Runde, ohne dass die verdeckte Karte des Gebers aufgedeckt wird, und die Versicherung wird weder ausgezahlt noch berechnet.</translation>
    </message>
    <message>
        <source>Split: a pair of the same rank (two kings, not a king and a queen) may be split once into two hands. The second hand&apos;s stake is the first hand&apos;s, rounded to a whole amount.</source>
        <translation>Teilen: Ein Paar gleichen Rangs (zwei Könige, nicht König und Dame) darf einmal in zwei Hände geteilt werden. Die zweite Hand erhält den Einsatz der ersten, auf einen ganzen Betrag gerundet.</translation>
    </message>
    <message>
        <source>A split hand&apos;s 21 with two cards counts as a natural and is paid as one. A natural against the dealer&apos;s 21 of three or more cards is a push with a bonus of %1 its stake, rounded down.</source>
        <translation>Eine 21 mit zwei Karten auf einer geteilten Hand zählt als Blackjack und wird als solcher bezahlt. Ein Blackjack gegen eine 21 des Gebers aus drei oder mehr Karten ist ein Unentschieden; dazu gibt es %1 des Einsatzes als Bonus, abgerundet.</translation>
    </message>
    <message>
        <source>Loans: File &gt; Add to Bank Balance lends you money up to a bank of %1. What you borrow is added to your debt, which stops growing at %2, though the loan is paid in full. Pay Debt pays back at most what you owe and leaves at least %3 in the bank.</source>
        <translation>Kredite: Datei &gt; Bank aufstocken leiht Ihnen Geld bis zu einer Bank von %1. Was Sie leihen, kommt zu Ihren Schulden hinzu; diese wachsen nicht über %2 hinaus, der Kredit wird aber voll ausgezahlt. Schulden tilgen zahlt höchstens zurück, was Sie schulden, und lässt mindestens %3 in der Bank.</translation>
    </message>
    <message>
        <source>The house edge under best play is being worked out.</source>
        <translation>Der Hausvorteil bei bestem Spiel wird gerade berechnet.</translation>
    </message>
    <message>
        <source>Played at best from a new deck with an even bet, the house keeps %1 in every 100 staked, as the advisor works it out (Help &gt; Advice).</source>
        <translation>Bei bestem Spiel mit gleichem Einsatz ab einem frisch gemischten Kartenspiel behält das Haus von je 100 Einsatz %1, wie der Berater errechnet (Hilfe &gt; Empfehlung).</translation>
    </message>
    <message>
        <source>Played at best from a new deck with an even bet, the player gains %1 in every 100 staked, as the advisor works it out (Help &gt; Advice).</source>
        <translation>Bei bestem Spiel mit gleichem Einsatz ab einem frisch gemischten Kartenspiel gewinnt der Spieler je 100 Einsatz %1, wie der Berater errechnet (Hilfe &gt; Empfehlung).</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer.</source>
        <translation>Siebzehn und Vier gegen den Geber.</translation>
    </message>
    <message>
        <source>T</source>
        <extracomment>The one-letter mark beside a hand that was a push (a tie).</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>The one-letter mark beside a surrendered hand.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>it does not begin as one</source>
        <translation>die Datei beginnt nicht wie eine Statistikdatei</translation>
    </message>
    <message>
        <source>it is too long</source>
        <translation>die Datei ist zu lang</translation>
    </message>
    <message>
        <source>line %1 is damaged</source>
        <translation>Zeile %1 ist beschädigt</translation>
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
</context>
</TS>
