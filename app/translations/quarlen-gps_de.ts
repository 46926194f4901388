<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+35"/>
        <source>default here: %1, chosen with Modem ports in the window</source>
        <translation>Standard hier: %1, gewählt mit „Modem-Ports“ im Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default here: %1; Modem ports in the window changes it</source>
        <translation>Standard hier: %1; „Modem-Ports“ im Fenster ändert ihn</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Shows these options and exits.</source>
        <translation>Zeigt diese Optionen und beendet sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial device of the modem&apos;s AT command port (%1).</source>
        <translation>Serielles Gerät des AT-Befehlsports des Modems (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial device on which the modem sends NMEA (%1).</source>
        <translation>Serielles Gerät, auf dem das Modem NMEA sendet (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lists this machine&apos;s serial devices, with their USB names and stable links, and exits. Opens none of them.</source>
        <translation>Listet die seriellen Geräte dieses Rechners mit ihren USB-Namen und stabilen Verknüpfungen auf und beendet sich. Öffnet keines davon.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finds the modem&apos;s control and data ports: sends &quot;ATI&quot; to each device named (default: every USB serial device), one at a time, listens for NMEA, and prints the options to use. Sends no GPS command. Exit status 1 when no device answered AT commands.</source>
        <translation>Findet den Steuer- und den Datenport des Modems: sendet „ATI“ an jedes genannte Gerät (Standard: jedes serielle USB-Gerät), eines nach dem anderen, lauscht auf NMEA und gibt die zu verwendenden Optionen aus. Sendet keinen GPS-Befehl. Exit-Status 1, wenn kein Gerät auf AT-Befehle geantwortet hat.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Switches the receiver on without a window, prints the first fix on standard output, switches the receiver off and exits. Exit status: 0 fix printed, 1 no fix within the time-out, 2 usage error, 3 a port could not be opened, 4 the modem went away, 5 the fix could not be written, 130/143 interrupted.</source>
        <translation>Schaltet den Empfänger ohne Fenster ein, gibt die erste Position auf der Standardausgabe aus, schaltet den Empfänger aus und beendet sich. Exit-Status: 0 Position ausgegeben, 1 keine Position innerhalb der Zeitgrenze, 2 Aufruffehler, 3 ein Port ließ sich nicht öffnen, 4 das Modem ist verschwunden, 5 die Position ließ sich nicht schreiben, 130/143 unterbrochen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>With --locate, --track or --receiver on: assisted GPS, with --apn and --supl-server (standalone otherwise).</source>
        <translation>Mit --locate, --track oder --receiver on: unterstütztes GPS, mit --apn und --supl-server (sonst eigenständig).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --assisted: the APN of the packet-data connection (default %1).</source>
        <translation>Mit --assisted: der APN der Paketdatenverbindung (Standard %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --assisted: the SUPL location server (default %1).</source>
        <translation>Mit --assisted: der SUPL-Ortungsserver (Standard %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --locate: give up after this many seconds without a fix (default 600). With --track: stop after this many seconds in all (default: run until stopped).</source>
        <translation>Mit --locate: nach so vielen Sekunden ohne Position aufgeben (Standard 600). Mit --track: nach so vielen Sekunden insgesamt aufhören (Standard: bis zum Anhalten laufen).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --locate or --track: &quot;text&quot; prints &quot;latitude longitude altitude&quot; (the default), &quot;json&quot; one JSON object with every field of the fix.</source>
        <translation>Mit --locate oder --track: „text“ gibt „Breite Länge Höhe“ aus (der Standard), „json“ ein JSON-Objekt mit jedem Feld der Position.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --locate, --track or --receiver: shows the dialogue with the modem on standard error (&quot;&gt; &quot; commands, &quot;&lt; &quot; answers, &quot;nmea &quot; data, &quot;# &quot; the program&apos;s own lines).</source>
        <translation>Mit --locate, --track oder --receiver: zeigt den Dialog mit dem Modem auf der Standardfehlerausgabe („&gt; “ Befehle, „&lt; “ Antworten, „nmea “ Daten, „# “ die eigenen Zeilen des Programms).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Like --locate, but the receiver stays on and every fix is printed as it arrives, one line each (JSON adds &quot;utc&quot;, and &quot;speed&quot; and &quot;course&quot; when the receiver sends them). Ends after --count fixes, after --timeout seconds, or on SIGINT, SIGTERM or SIGHUP; &quot;AT_OGPS=0&quot; goes out first in every case. Exit status: 0 stopped by a signal or after fixes, 1 no fix at all, 2 usage error (also a port in use for --serve-nmea), 3 a port could not be opened, 4 the modem went away and did not come back.</source>
        <translation>Wie --locate, aber der Empfänger bleibt eingeschaltet, und jede Position wird ausgegeben, sobald sie eintrifft, eine Zeile je Position (JSON ergänzt „utc“ sowie „speed“ und „course“, wenn der Empfänger sie sendet). Endet nach --count Positionen, nach --timeout Sekunden oder bei SIGINT, SIGTERM oder SIGHUP; in jedem Fall geht zuerst „AT_OGPS=0“ hinaus. Exit-Status: 0 durch ein Signal oder nach den Positionen beendet, 1 überhaupt keine Position, 2 Aufruffehler (auch ein belegter Port für --serve-nmea), 3 ein Port ließ sich nicht öffnen, 4 das Modem ist verschwunden und nicht zurückgekehrt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With --track: stop after this many fixes.</source>
        <translation>Mit --track: nach so vielen Positionen aufhören.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switches the receiver on (what Start sends: standalone, or --assisted) or off (what Stop sends) and exits, for a program such as gpsd that reads the data port itself. Opens only the control port and waits at most 3 seconds for the modem&apos;s answer. Exit status: 0 the modem answered OK, 1 it refused or did not answer, 2, 3 and 4 as --locate.</source>
        <translation>Schaltet den Empfänger ein (was Start sendet: eigenständig oder --assisted) oder aus (was Stopp sendet) und beendet sich, für ein Programm wie gpsd, das den Datenport selbst liest. Öffnet nur den Steuerport und wartet höchstens 3 Sekunden auf die Antwort des Modems. Exit-Status: 0 das Modem hat OK geantwortet, 1 es hat abgelehnt oder nicht geantwortet, 2, 3 und 4 wie bei --locate.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --track or the window: serves every NMEA sentence of the data port to TCP clients on [HOST:]PORT (HOST 127.0.0.1 unless given; 0.0.0.0 or [::] for every interface), e.g. %1 for &quot;gpsd -N tcp://127.0.0.1:%1&quot;; or to clients of the Unix socket file PATH (mode 0660), e.g. unix:/run/quarlen-gps/nmea.sock for GeoClue. Give it twice for both.</source>
        <translation>Mit --track oder dem Fenster: liefert jeden NMEA-Satz des Datenports an TCP-Clients auf [HOST:]PORT (HOST 127.0.0.1, wenn nicht angegeben; 0.0.0.0 oder [::] für jede Schnittstelle), z. B. %1 für „gpsd -N tcp://127.0.0.1:%1“; oder an Clients der Unix-Socket-Datei PATH (Modus 0660), z. B. unix:/run/quarlen-gps/nmea.sock für GeoClue. Zweimal angeben für beides.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --serve-nmea unix:PATH: gives the socket file to GROUP, e.g. geoclue, so that its members may read it.</source>
        <translation>Mit --serve-nmea unix:PATH: übergibt die Socket-Datei der Gruppe GROUP, z. B. geoclue, damit deren Mitglieder sie lesen dürfen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --serve-nmea: serves at most N clients at once (default %1); the next one is closed at once.</source>
        <translation>Mit --serve-nmea: bedient höchstens N Clients gleichzeitig (Standard %1); der nächste wird sofort geschlossen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --track or the window: appends every NMEA sentence to FILE, one a line with CR LF. FILE must be a regular file (or a new name): a FIFO or a device is refused; for a program that reads the sentences as they come, use --serve-nmea.</source>
        <translation>Mit --track oder dem Fenster: hängt jeden NMEA-Satz an FILE an, einen je Zeile mit CR LF. FILE muss eine normale Datei sein (oder ein neuer Name): eine FIFO oder ein Gerät wird abgelehnt; für ein Programm, das die Sätze liest, sobald sie kommen, --serve-nmea verwenden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --track or the window: writes every fix to FILE as a GPX 1.1 track, readable at every moment; a new segment after the modem came back. FILE must be a regular file or a new name (through a symbolic link, the file it names); a device or a FIFO is refused.</source>
        <translation>Mit --track oder dem Fenster: schreibt jede Position als GPX-1.1-Track in FILE, jederzeit lesbar; ein neues Segment, nachdem das Modem zurückgekehrt ist. FILE muss eine normale Datei oder ein neuer Name sein (über eine symbolische Verknüpfung die Datei, die sie nennt); ein Gerät oder eine FIFO wird abgelehnt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --track or the window&apos;s tracking: how long to wait for a modem that went away (a USB reset) to come back, in seconds (default 300; 0: a lost modem ends tracking).</source>
        <translation>Mit --track oder der Aufzeichnung im Fenster: wie lange auf ein verschwundenes Modem (ein USB-Reset) gewartet wird, bis es zurückkehrt, in Sekunden (Standard 300; 0: ein verlorenes Modem beendet die Aufzeichnung).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --track or the window: publishes every fix to an MQTT broker as OwnTracks JSON (QoS 1, the last one retained), mqtt://[USER@]HOST[:PORT][/TOPIC] or mqtts://... for TLS; the topic is owntracks/USER/HOSTNAME unless given. Fixes wait in an outbox on disk until the broker has them.</source>
        <translation>Mit --track oder dem Fenster: veröffentlicht jede Position als OwnTracks-JSON an einen MQTT-Broker (QoS 1, die jeweils letzte als Retained-Nachricht), mqtt://[USER@]HOST[:PORT][/TOPIC] oder mqtts://... für TLS; das Topic ist owntracks/USER/HOSTNAME, wenn nicht angegeben. Positionen warten in einem Postausgang auf dem Datenträger, bis der Broker sie hat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --publish: the password of USER, the first line of FILE, which only its owner may read (chmod 600). Under systemd, $CREDENTIALS_DIRECTORY/mqtt-password is read when this is not given.</source>
        <translation>Mit --publish: das Passwort von USER, die erste Zeile von FILE, einer Datei, die nur ihr Besitzer lesen darf (chmod 600). Unter systemd wird $CREDENTIALS_DIRECTORY/mqtt-password gelesen, wenn dies nicht angegeben ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+8"/>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>With --publish mqtts://: the certificate authority (PEM) that signed the broker&apos;s certificate (default: the system&apos;s).</source>
        <translation>Mit --publish mqtts://: die Zertifizierungsstelle (PEM), die das Zertifikat des Brokers signiert hat (Standard: die des Systems).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --publish mqtt://: lets the password go unencrypted to a broker that is not on this machine.</source>
        <translation>Mit --publish mqtt://: lässt das Passwort unverschlüsselt an einen Broker gehen, der nicht auf diesem Rechner läuft.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --publish: the outbox file, an SQLite database (default $XDG_STATE_HOME/quarlen-gps/outbox.sqlite); one for each running program.</source>
        <translation>Mit --publish: die Datei des Postausgangs, eine SQLite-Datenbank (Standard $XDG_STATE_HOME/quarlen-gps/outbox.sqlite); eine für jedes laufende Programm.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --publish: at most N points wait in the outbox (default %1, a week at one fix a second); when it is full, every second one of the oldest is dropped.</source>
        <translation>Mit --publish: höchstens N Punkte warten im Postausgang (Standard %1, eine Woche bei einer Position pro Sekunde); ist er voll, wird von den ältesten jeder zweite verworfen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finds where you are with the GPS receiver of a 3G modem.</source>
        <translation>Findet mit dem GPS-Empfänger eines 3G-Modems heraus, wo Sie sind.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>With --probe-ports: a device to probe.</source>
        <translation>Mit --probe-ports: ein zu prüfendes Gerät.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>--%1 needs a device name, such as /dev/ttyUSB2.</source>
        <translation>--%1 braucht einen Gerätenamen, etwa /dev/ttyUSB2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be used together.</source>
        <translation>%1 können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--count has no use without --track.</source>
        <translation>--count hat ohne --track keine Wirkung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>--%1 has no use with %2.</source>
        <translation>--%1 hat mit %2 keine Wirkung.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>--%1 has no use without --locate.</source>
        <translation>--%1 hat ohne --locate keine Wirkung.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+184"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>--count takes a number of fixes from 1 on, not &apos;%1&apos;.</source>
        <translation>--count erwartet eine Anzahl von Positionen ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 has no use with --receiver.</source>
        <translation>--%1 hat mit --receiver keine Wirkung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--receiver takes on or off, not &apos;%1&apos;.</source>
        <translation>--receiver erwartet on oder off, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--assisted has no use with --receiver off.</source>
        <translation>--assisted hat mit --receiver off keine Wirkung.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--serve-nmea takes one TCP address and one unix:PATH at most; %1 and %2 are of the same kind.</source>
        <translation>--serve-nmea nimmt höchstens eine TCP-Adresse und einen unix:PATH; %1 und %2 sind von derselben Art.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--serve-nmea: unix: needs the path of the socket file, such as unix:/run/quarlen-gps/nmea.sock.</source>
        <translation>--serve-nmea: unix: braucht den Pfad der Socket-Datei, etwa unix:/run/quarlen-gps/nmea.sock.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--serve-nmea: %1</source>
        <translation>--serve-nmea: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--serve-group has no use without --serve-nmea unix:PATH.</source>
        <translation>--serve-group hat ohne --serve-nmea unix:PATH keine Wirkung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--serve-group takes the name of a group, such as geoclue.</source>
        <translation>--serve-group erwartet den Namen einer Gruppe, etwa geoclue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--serve-clients has no use without --serve-nmea.</source>
        <translation>--serve-clients hat ohne --serve-nmea keine Wirkung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--serve-clients takes a number of clients from 1 on, not &apos;%1&apos;.</source>
        <translation>--serve-clients erwartet eine Anzahl von Clients ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+61"/>
        <source>--%1 takes a file name.</source>
        <translation>--%1 erwartet einen Dateinamen.</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 und %2 nennen dieselbe Datei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--reconnect-wait takes a number of seconds from 0 on (0 turns the wait off), not &apos;%1&apos;.</source>
        <translation>--reconnect-wait erwartet eine Anzahl von Sekunden ab 0 (0 schaltet das Warten ab), nicht „%1“.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--%1 has no use without --publish.</source>
        <translation>--%1 hat ohne --publish keine Wirkung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--publish may be given once.</source>
        <translation>--publish darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--publish: %1</source>
        <translation>--publish: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--mqtt-insecure has no use with mqtts://, which encrypts the password.</source>
        <translation>--mqtt-insecure hat mit mqtts:// keine Wirkung, denn es verschlüsselt das Passwort.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--outbox-limit takes a number of points from 10 on, not &apos;%1&apos;.</source>
        <translation>--outbox-limit erwartet eine Anzahl von Punkten ab 10, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--timeout takes a number of seconds above 0 (at most %1), not &apos;%2&apos;.</source>
        <translation>--timeout erwartet eine Anzahl von Sekunden über 0 (höchstens %1), nicht „%2“.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--format takes text or json, not &apos;%1&apos;.</source>
        <translation>--format erwartet text oder json, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 has no use without --assisted.</source>
        <translation>--%1 hat ohne --assisted keine Wirkung.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is empty: Assisted GPS needs it.</source>
        <translation>%1 ist leer: unterstütztes GPS braucht es.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may only hold printable ASCII characters without double quotes or backslashes.</source>
        <translation>%1 darf nur druckbare ASCII-Zeichen ohne doppelte Anführungszeichen oder Backslashes enthalten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try &quot;%1 --help&quot; for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../window/ErrorBox.cpp" line="+25"/>
        <source>
Choose the modem&apos;s ports with the Modem ports button.</source>
        <translation>
Wählen Sie die Ports des Modems mit der Schaltfläche „Modem-Ports“.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../position/share/FileKind.h" line="+15"/>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>FixFields</name>
    <message>
        <location filename="../window/FixFields.cpp" line="+89"/>
        <source>Found at %1, before this session</source>
        <translation>Gefunden um %1, vor dieser Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found at %1, before the last session</source>
        <translation>Gefunden um %1, vor der letzten Sitzung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found on %1 at %2, before this session</source>
        <translation>Gefunden am %1 um %2, vor dieser Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found on %1 at %2, before the last session</source>
        <translation>Gefunden am %1 um %2, vor der letzten Sitzung</translation>
    </message>
</context>
<context>
    <name>GpsSession</name>
    <message>
        <location filename="../../modem/session/GpsSession.cpp" line="+70"/>
        <source>The APN field is empty: Assisted GPS needs it</source>
        <translation>Das Feld APN ist leer: unterstütztes GPS braucht es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The APN may only hold printable ASCII characters without double quotes or backslashes</source>
        <translation>Der APN darf nur druckbare ASCII-Zeichen ohne doppelte Anführungszeichen oder Backslashes enthalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SUPL server field is empty: Assisted GPS needs it</source>
        <translation>Das Feld SUPL-Server ist leer: unterstütztes GPS braucht es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SUPL server may only hold printable ASCII characters without double quotes or backslashes</source>
        <translation>Der SUPL-Server darf nur druckbare ASCII-Zeichen ohne doppelte Anführungszeichen oder Backslashes enthalten</translation>
    </message>
</context>
<context>
    <name>GpxTrackWriter</name>
    <message>
        <location filename="../../position/share/GpxTrackWriter.cpp" line="+70"/>
        <source>it is a folder. Give a file name</source>
        <translation>es ist ein Ordner. Geben Sie einen Dateinamen an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is %1, and only a regular file is replaced by the track. Give the name of a regular file or a new one</source>
        <translation>es ist %1, und der Track ersetzt nur eine normale Datei. Geben Sie den Namen einer normalen Datei oder einen neuen Namen an</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cannot write the GPX track to &quot;%1&quot;: %2.</source>
        <translation>Der GPX-Track kann nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a symbolic link to %1, which does not exist. Give a regular file or a new name</source>
        <translation>es ist eine symbolische Verknüpfung auf %1, doch dieses Ziel existiert nicht. Geben Sie eine normale Datei oder einen neuen Namen an</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>. Choose a file in a folder you can write to</source>
        <translation>. Wählen Sie eine Datei in einem Ordner, in dem Sie schreiben dürfen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The GPX track &quot;%1&quot; was deleted while it was written; a new track starts there with the next point.</source>
        <translation>Der GPX-Track „%1“ wurde gelöscht, während er geschrieben wurde; mit dem nächsten Punkt beginnt dort ein neuer Track.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Writing the GPX track to &quot;%1&quot; failed: %2. The track ends with the last point written; free some space or choose another file.</source>
        <translation>Das Schreiben des GPX-Tracks in „%1“ ist fehlgeschlagen: %2. Der Track endet mit dem zuletzt geschriebenen Punkt; geben Sie Speicherplatz frei oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>The GPX track &quot;%1&quot; could not be synced to disk: %2. It is still written, but a power cut or a crash of the system may lose its latest points; check the disk.</source>
        <translation>Der GPX-Track „%1“ ließ sich nicht auf die Festplatte synchronisieren: %2. Er wird weiter geschrieben, aber ein Stromausfall oder ein Systemabsturz kann seine letzten Punkte kosten; prüfen Sie den Datenträger.</translation>
    </message>
</context>
<context>
    <name>LocateCommand</name>
    <message>
        <location filename="../cli/LocateCommand.cpp" line="+36"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>The modem answered %1 to &quot;AT_OGPS=1&quot;: the receiver may not have switched on. Waiting for a fix all the same.</source>
        <translation>Das Modem hat auf „AT_OGPS=1“ mit %1 geantwortet: Der Empfänger hat sich vielleicht nicht eingeschaltet. Es wird trotzdem auf eine Position gewartet.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The modem answered %1 to &quot;AT_OGPS=1&quot;, so the receiver probably never switched on; run with --verbose to see the dialogue.</source>
        <translation>Das Modem hat auf „AT_OGPS=1“ mit %1 geantwortet, also hat sich der Empfänger wahrscheinlich nie eingeschaltet; mit --verbose ist der Dialog zu sehen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing came from the data port %1: are the two ports swapped? &quot;%2 --probe-ports&quot; finds them.</source>
        <translation>Vom Datenport %1 kam nichts: Sind die beiden Ports vertauscht? „%2 --probe-ports“ findet sie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A cold start can take many minutes: try again under open sky, with a longer --timeout, or with --assisted.</source>
        <translation>Ein Kaltstart kann viele Minuten dauern: Versuchen Sie es erneut unter freiem Himmel, mit einem längeren --timeout oder mit --assisted.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No fix within %1; the receiver is switched off.</source>
        <translation>Keine Position innerhalb von %1; der Empfänger ist ausgeschaltet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fix within %1.</source>
        <translation>Keine Position innerhalb von %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A fix was found (on standard output), but the modem went away while the receiver was being switched off: the receiver may still be on.</source>
        <translation>Eine Position wurde gefunden (auf der Standardausgabe), aber das Modem ist verschwunden, während der Empfänger ausgeschaltet wurde: Der Empfänger ist vielleicht noch eingeschaltet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the fix to standard output: %1.</source>
        <translation>Die Position ließ sich nicht auf die Standardausgabe schreiben: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its reader took nothing for %1</source>
        <translation>ihr Leser hat %1 lang nichts abgenommen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> &quot;%1 --receiver off --control-port %2&quot; tries again.</source>
        <translation> „%1 --receiver off --control-port %2“ versucht es erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The modem answered %1 to &quot;AT_OGPS=0&quot;: the receiver may still be on.</source>
        <translation>Das Modem hat auf „AT_OGPS=0“ mit %1 geantwortet: Der Empfänger ist vielleicht noch eingeschaltet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem did not answer &quot;AT_OGPS=0&quot; within %1: the receiver may still be on.</source>
        <translation>Das Modem hat innerhalb von %1 nicht auf „AT_OGPS=0“ geantwortet: Der Empfänger ist vielleicht noch eingeschaltet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem takes no bytes, so &quot;AT_OGPS=0&quot; did not reach it: the receiver may still be on. Unplug the modem and plug it in again to reset it.</source>
        <translation>Das Modem nimmt keine Bytes an, also hat „AT_OGPS=0“ es nicht erreicht: Der Empfänger ist vielleicht noch eingeschaltet. Ziehen Sie das Modem ab und stecken Sie es wieder ein, um es zurückzusetzen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The modem&apos;s control port went away before it answered &quot;AT_OGPS=0&quot;: the receiver may still be on.</source>
        <translation>Der Steuerport des Modems ist verschwunden, bevor es auf „AT_OGPS=0“ geantwortet hat: Der Empfänger ist vielleicht noch eingeschaltet.</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <location filename="../../position/log/LogExport.cpp" line="+30"/>
        <source>No temporary file could be made in its folder, so the file was written in place and holds only what was written before the error.</source>
        <translation>In ihrem Ordner ließ sich keine temporäre Datei anlegen, also wurde die Datei direkt geschrieben und enthält nur, was vor dem Fehler geschrieben wurde.</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <location filename="../window/LogPane.cpp" line="+579"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>MqttClient</name>
    <message>
        <location filename="../../position/publish/MqttClient.cpp" line="+52"/>
        <source>the broker at %1:%2 did not answer within %3 seconds</source>
        <translation>der Broker unter %1:%2 hat nicht innerhalb von %3 Sekunden geantwortet</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>the host name %1 is not known: check the address in --publish</source>
        <translation>der Hostname %1 ist unbekannt: Prüfen Sie die Adresse in --publish</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not look up %1 (%2)</source>
        <translation>%1 ließ sich nicht auflösen (%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>could not make an MQTT client (%1)</source>
        <translation>ein MQTT-Client ließ sich nicht anlegen (%1)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>could not set up TLS (%1)</source>
        <translation>TLS ließ sich nicht einrichten (%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>could not connect to %1:%2</source>
        <translation>keine Verbindung zu %1:%2 möglich</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the certificate of %1 did not verify against the system&apos;s certificate authorities or does not name that host: give the authority that signed it with --mqtt-ca, or check the host name in --publish</source>
        <translation>das Zertifikat von %1 ließ sich mit den Zertifizierungsstellen des Systems nicht verifizieren oder nennt diesen Host nicht: Geben Sie mit --mqtt-ca die Stelle an, die es signiert hat, oder prüfen Sie den Hostnamen in --publish</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the certificate of %1 did not verify against %2 or does not name that host: give the authority that signed it with --mqtt-ca, or check the host name in --publish</source>
        <translation>das Zertifikat von %1 ließ sich mit %2 nicht verifizieren oder nennt diesen Host nicht: Geben Sie mit --mqtt-ca die Stelle an, die es signiert hat, oder prüfen Sie den Hostnamen in --publish</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the TLS connection to %1:%2 failed (%3): is it a TLS port?</source>
        <translation>die TLS-Verbindung zu %1:%2 ist fehlgeschlagen (%3): Ist das ein TLS-Port?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>could not reach %1:%2 (%3)</source>
        <translation>%1:%2 ist nicht erreichbar (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the connection to %1:%2 was lost</source>
        <translation>die Verbindung zu %1:%2 ist abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the broker at %1:%2 stopped answering</source>
        <translation>der Broker unter %1:%2 antwortet nicht mehr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the connection to %1:%2 failed (%3)</source>
        <translation>die Verbindung zu %1:%2 ist fehlgeschlagen (%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the broker at %1 refused the connection (%2)</source>
        <translation>der Broker unter %1 hat die Verbindung abgelehnt (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the broker at %1 wants a user name and password: write mqtt://USER@HOST and give --mqtt-password-file</source>
        <translation>der Broker unter %1 verlangt einen Benutzernamen und ein Passwort: Schreiben Sie mqtt://USER@HOST und geben Sie --mqtt-password-file an</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the broker at %1 refused the user name %2 or its password: check them (--publish, --mqtt-password-file)</source>
        <translation>der Broker unter %1 hat den Benutzernamen %2 oder sein Passwort abgelehnt: Prüfen Sie beides (--publish, --mqtt-password-file)</translation>
    </message>
</context>
<context>
    <name>NmeaFileWriter</name>
    <message>
        <location filename="../../position/share/NmeaFileWriter.cpp" line="+39"/>
        <source>Cannot write NMEA sentences to &quot;%1&quot;: %2.</source>
        <translation>NMEA-Sätze können nicht in „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a folder. Give a file name</source>
        <translation>es ist ein Ordner. Geben Sie einen Dateinamen an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1, and only a regular file is written. Give a regular file, or --serve-nmea for a program that reads the sentences as they come</source>
        <translation>es ist %1, und geschrieben wird nur in eine normale Datei. Geben Sie eine normale Datei an oder --serve-nmea für ein Programm, das die Sätze liest, sobald sie kommen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>. Choose a file in a folder you can write to</source>
        <translation>. Wählen Sie eine Datei in einem Ordner, in dem Sie schreiben dürfen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Writing NMEA sentences to &quot;%1&quot; failed: %2.%3 No more sentences are written to it: free some space or choose another file.</source>
        <translation>Das Schreiben von NMEA-Sätzen in „%1“ ist fehlgeschlagen: %2.%3 Es werden keine weiteren Sätze hineingeschrieben: Geben Sie Speicherplatz frei oder wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Its last line may be cut short.</source>
        <translation> Die letzte Zeile darin ist vielleicht abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>NmeaServer</name>
    <message>
        <location filename="../../position/share/NmeaServer.cpp" line="+95"/>
        <source>Cannot serve NMEA on unix:%1: %2</source>
        <translation>NMEA kann nicht auf unix:%1 bereitgestellt werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has a socket file already (unix:%1). Give one unix: address only.</source>
        <translation>der Server hat bereits eine Socket-Datei (unix:%1). Geben Sie nur eine unix:-Adresse an.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no group &quot;%1&quot; on this machine. Name one that &quot;getent group&quot; lists, or create it with groupadd.</source>
        <translation>auf diesem Rechner gibt es keine Gruppe „%1“. Nennen Sie eine, die „getent group“ auflistet, oder legen Sie sie mit groupadd an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a socket file needs a path of 1 to %1 bytes, such as /run/quarlen-gps/nmea.sock.</source>
        <translation>eine Socket-Datei braucht einen Pfad von 1 bis %1 Bytes, etwa /run/quarlen-gps/nmea.sock.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a file that is not a socket is there, and it is left alone. Choose another path, or move that file away.</source>
        <translation>dort liegt eine Datei, die kein Socket ist, und sie bleibt unangetastet. Wählen Sie einen anderen Pfad oder verschieben Sie diese Datei an einen anderen Ort.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program listens on it. Stop that program, or choose another path.</source>
        <translation>ein anderes Programm lauscht darauf. Beenden Sie dieses Programm oder wählen Sie einen anderen Pfad.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. Choose another path.</source>
        <translation>%1. Wählen Sie einen anderen Pfad.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The folder %2 must exist and this user must be allowed to write in it (a service gets one with RuntimeDirectory=).</source>
        <translation>%1. Der Ordner %2 muss existieren, und dieser Benutzer muss darin schreiben dürfen (ein Dienst bekommt einen mit RuntimeDirectory=).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the socket cannot be given to group &quot;%1&quot; (%2). Run the program as a member of that group, or as root.</source>
        <translation>die Socket-Datei kann der Gruppe „%1“ nicht übergeben werden (%2). Starten Sie das Programm als Mitglied dieser Gruppe oder als root.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Cannot serve NMEA on %1: the port is in use by another program. Choose another port, or stop the program that uses it.</source>
        <translation>NMEA kann nicht auf %1 bereitgestellt werden: Der Port ist von einem anderen Programm belegt. Wählen Sie einen anderen Port oder beenden Sie das Programm, das ihn belegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot serve NMEA on %1: this machine has no such address. Use 127.0.0.1 or one of this machine&apos;s addresses.</source>
        <translation>NMEA kann nicht auf %1 bereitgestellt werden: Dieser Rechner hat keine solche Adresse. Verwenden Sie 127.0.0.1 oder eine der Adressen dieses Rechners.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot serve NMEA on %1: ports below 1024 need administrator rights. Choose a port from 1024 up, such as 10110.</source>
        <translation>NMEA kann nicht auf %1 bereitgestellt werden: Ports unter 1024 erfordern Administratorrechte. Wählen Sie einen Port ab 1024, etwa 10110.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot serve NMEA on %1: %2.</source>
        <translation>NMEA kann nicht auf %1 bereitgestellt werden: %2.</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <location filename="../../modem/ports/OpenFailure.cpp" line="+53"/>
        <source>Another copy of this program holds it (process %1, &quot;quarlen-gps %2&quot;, which runs without a window): let it finish, or stop it with Ctrl-C in its terminal (or &quot;kill %1&quot;).</source>
        <translation>Eine andere Instanz dieses Programms belegt es (Prozess %1, „quarlen-gps %2“, läuft ohne Fenster): Lassen Sie sie zu Ende laufen oder halten Sie sie mit Strg+C in ihrem Terminal an (oder mit „kill %1“).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another copy of this program holds it (process %1): close that window first.</source>
        <translation>Eine andere Instanz dieses Programms belegt es (Prozess %1): Schließen Sie zuerst dieses Fenster.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>This machine shows no serial devices at all: is the modem plugged in? &quot;quarlen-gps --list-ports&quot; says what to check.</source>
        <translation>Dieser Rechner zeigt überhaupt keine seriellen Geräte: Ist das Modem eingesteckt? „quarlen-gps --list-ports“ sagt, was zu prüfen ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial devices on this machine: %1 and %L2 more; &quot;quarlen-gps --list-ports&quot; shows them all.</source>
        <translation>Serielle Geräte auf diesem Rechner: %1 und %L2 weitere; „quarlen-gps --list-ports“ zeigt alle.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Serial devices on this machine: %1; &quot;quarlen-gps --list-ports&quot; shows them all.</source>
        <translation>Serielle Geräte auf diesem Rechner: %1; „quarlen-gps --list-ports“ zeigt alle.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This program has it open already (process %1): the control port and the data port must be two different devices.</source>
        <translation>Dieses Programm hat es bereits geöffnet (Prozess %1): Steuerport und Datenport müssen zwei verschiedene Geräte sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds it. Tell ModemManager to leave the modem alone: a udev rule setting ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; for the modem&apos;s vendor and product ids, or ENV{ID_MM_PORT_IGNORE}=&quot;1&quot; for its GPS ports only when ModemManager should keep its mobile data connection (see &quot;When it does not work&quot; in the README), or &quot;sudo systemctl stop ModemManager&quot; for now.</source>
        <translation>%1 belegt es. Sagen Sie ModemManager, dass er das Modem in Ruhe lassen soll: eine udev-Regel, die ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; für die Hersteller- und Produktkennung des Modems setzt, oder ENV{ID_MM_PORT_IGNORE}=&quot;1&quot; nur für seine GPS-Ports, wenn ModemManager seine mobile Datenverbindung behalten soll (siehe „When it does not work“ in der README), oder vorerst „sudo systemctl stop ModemManager“.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, the braille display driver, holds it. Without a braille display, &quot;sudo systemctl stop brltty&quot; frees it (removing the brltty package does so for good).</source>
        <translation>%1, der Treiber für Braillezeilen, belegt es. Ohne Braillezeile gibt „sudo systemctl stop brltty“ es frei (das Entfernen des Pakets brltty dauerhaft).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 holds it: close that program first (or end it with &quot;kill %2&quot;).</source>
        <translation>%1 belegt es: Schließen Sie zuerst dieses Programm (oder beenden Sie es mit „kill %2“).</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>This is the modem&apos;s control port.</source>
        <translation>Dies ist der Steuerport des Modems.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the modem&apos;s data port.</source>
        <translation>Dies ist der Datenport des Modems.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system says: %1.</source>
        <translation>Das System meldet: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name the modem&apos;s serial device, for example /dev/ttyUSB2; &quot;quarlen-gps --list-ports&quot; lists them.</source>
        <translation>Nennen Sie das serielle Gerät des Modems, zum Beispiel /dev/ttyUSB2; „quarlen-gps --list-ports“ listet sie auf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>No device name was given.</source>
        <translation>Es wurde kein Gerätename angegeben.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>The device does not exist: the modem may be unplugged, or the name may be wrong. </source>
        <translation>Das Gerät existiert nicht: Das Modem ist vielleicht abgezogen, oder der Name ist falsch. </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device file exists, but no hardware answers behind it: the modem may be unplugged, or the name may be wrong. </source>
        <translation>Die Gerätedatei existiert, aber keine Hardware antwortet dahinter: Das Modem ist vielleicht abgezogen, oder der Name ist falsch. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is a folder, not a serial device.</source>
        <translation>Es ist ein Ordner, kein serielles Gerät.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is an ordinary file, not a serial device.</source>
        <translation>Es ist eine gewöhnliche Datei, kein serielles Gerät.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a serial device.</source>
        <translation>Es ist kein serielles Gerät.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your user may not open this device. Add your user to the %1 group (%2), then log out and in again.</source>
        <translation>Ihr Benutzer darf dieses Gerät nicht öffnen. Fügen Sie Ihren Benutzer der Gruppe %1 hinzu (%2), dann ab- und wieder anmelden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is in use.</source>
        <translation>Es ist belegt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program holds it: a modem manager, a braille display driver, a terminal or another copy of this program; %1 names it. Close that program and try again; &quot;Using a real modem&quot; in the README says how to keep ModemManager away from the modem.</source>
        <translation>Ein anderes Programm belegt es: ein Modem-Manager, ein Treiber für Braillezeilen, ein Terminal oder eine andere Instanz dieses Programms; %1 nennt es. Schließen Sie dieses Programm und versuchen Sie es erneut; „Using a real modem“ in der README erklärt, wie man ModemManager vom Modem fernhält.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is locked by a program that has ended.</source>
        <translation>Es ist von einem Programm gesperrt, das beendet ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its lock file %1 was left behind, and this user may not remove it; %2 frees the device.</source>
        <translation>Seine Sperrdatei %1 ist zurückgeblieben, und dieser Benutzer darf sie nicht entfernen; %2 gibt das Gerät frei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;quarlen-gps --list-ports&quot; lists this machine&apos;s serial devices.</source>
        <translation>„quarlen-gps --list-ports“ listet die seriellen Geräte dieses Rechners auf.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <location filename="../../position/publish/Outbox.cpp" line="+64"/>
        <source>Could not make the folder %1 for the outbox: give another file with --outbox.</source>
        <translation>Der Ordner %1 für den Postausgang ließ sich nicht anlegen: Geben Sie mit --outbox eine andere Datei an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The outbox %1 is not a regular file: give another with --outbox.</source>
        <translation>Der Postausgang %1 ist keine normale Datei: Geben Sie mit --outbox eine andere an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing: install the package libqt6sql6-sqlite.</source>
        <translation>Der SQLite-Treiber von Qt fehlt: Installieren Sie das Paket libqt6sql6-sqlite.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The outbox %1 is in use by another running quarlen-gps: give each one its own file with --outbox.</source>
        <translation>Der Postausgang %1 wird von einem anderen laufenden quarlen-gps verwendet: Geben Sie jedem mit --outbox eine eigene Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open the outbox %1 (%2): move the file away or give another with --outbox.</source>
        <translation>Der Postausgang %1 ließ sich nicht öffnen (%2): Verschieben Sie die Datei an einen anderen Ort oder geben Sie mit --outbox eine andere an.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write a point to the outbox %1 (%2): points are not kept until this is mended (a full disk?).</source>
        <translation>Ein Punkt ließ sich nicht in den Postausgang %1 schreiben (%2): Bis das behoben ist, werden keine Punkte aufbewahrt (Datenträger voll?).</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Could not thin the full outbox %1 (%2).</source>
        <translation>Der volle Postausgang %1 ließ sich nicht ausdünnen (%2).</translation>
    </message>
</context>
<context>
    <name>PasswordFile</name>
    <message>
        <location filename="../../position/publish/PasswordFile.cpp" line="+33"/>
        <source>Could not read the password file %1 (%2).</source>
        <translation>Die Passwortdatei %1 ließ sich nicht lesen (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not read the password file %1.</source>
        <translation>Die Passwortdatei %1 ließ sich nicht lesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password file %1 is not a regular file.</source>
        <translation>Die Passwortdatei %1 ist keine normale Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others may read or change the password file %1 (mode %2): make it yours alone with &quot;chmod 600 %1&quot;.</source>
        <translation>Andere dürfen die Passwortdatei %1 lesen oder ändern (Modus %2): Machen Sie sie mit „chmod 600 %1“ nur für Sie zugänglich.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password file %1 is empty: its first line is the password.</source>
        <translation>Die Passwortdatei %1 ist leer: Ihre erste Zeile ist das Passwort.</translation>
    </message>
</context>
<context>
    <name>PortCommands</name>
    <message>
        <location filename="../cli/PortCommands.cpp" line="+28"/>
        <source>Use:</source>
        <translation>Verwenden:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Control port:</source>
        <translation>Steuerport:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No port sent NMEA: the receiver is off, so the data port stays silent.</source>
        <translation>Kein Port hat NMEA gesendet: Der Empfänger ist ausgeschaltet, daher bleibt der Datenport still.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is most likely
one of the silent ports: %1. Try</source>
        <translation>Am wahrscheinlichsten ist es
einer der stillen Ports: %1. Versuchen Sie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lines that begin with &quot;nmea $&quot; mean it is the right one.</source>
        <translation>Zeilen, die mit „nmea $“ beginnen, zeigen, dass es der richtige ist.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Data port:</source>
        <translation>Datenport:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No port answered &quot;ATI&quot;: the control port may be held by another program (see above).</source>
        <translation>Kein Port hat auf „ATI“ geantwortet: Der Steuerport ist vielleicht von einem anderen Programm belegt (siehe oben).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No port answered AT commands or sent NMEA. Check that these are the modem&apos;s ports
(&quot;quarlen-gps --list-ports&quot;), and that no other program holds them.</source>
        <translation>Kein Port hat auf AT-Befehle geantwortet oder NMEA gesendet. Prüfen Sie, ob dies die Ports des Modems sind
(„quarlen-gps --list-ports“) und ob kein anderes Programm sie belegt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No USB serial devices found: there is nothing to probe.
A device that is not on USB is probed when named, for example</source>
        <translation>Keine seriellen USB-Geräte gefunden: Es gibt nichts zu prüfen.
Ein Gerät, das nicht an USB hängt, wird geprüft, wenn es genannt wird, zum Beispiel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Probing 1 device one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA.
No GPS command is sent.</source>
        <translation>Prüfe 1 Gerät: Es bekommt „ATI“ gesendet, dann wird auf NMEA gelauscht.
Es wird kein GPS-Befehl gesendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probing %L1 devices one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA.
No GPS command is sent.</source>
        <translation>Prüfe %L1 Geräte, eines nach dem anderen: Jedes bekommt „ATI“ gesendet, dann wird auf NMEA gelauscht.
Es wird kein GPS-Befehl gesendet.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A skipped device is probed when named, for example</source>
        <translation>Ein übersprungenes Gerät wird geprüft, wenn es genannt wird, zum Beispiel</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../../modem/ports/PortList.cpp" line="+134"/>
        <source>USB device</source>
        <translation>USB-Gerät</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, 1 serial port:</source>
        <translation>, 1 serieller Port:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %L1 serial ports:</source>
        <translation>, %L1 serielle Ports:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB interface %1</source>
        <translation>USB-Schnittstelle %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+43"/>
        <source>not on USB</source>
        <translation>nicht an USB</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>port type %1</source>
        <translation>Porttyp %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>driver %1</source>
        <translation>Treiber %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>a USB serial adapter or board with a single interface</source>
        <translation>ein USB-Seriell-Adapter oder eine Platine mit nur einer Schnittstelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a CDC ACM device that does not take AT commands (a board or a printer, most likely)</source>
        <translation>ein CDC-ACM-Gerät, das keine AT-Befehle annimmt (höchstwahrscheinlich eine Platine oder ein Drucker)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its USB interface does not say what it is</source>
        <translation>seine USB-Schnittstelle sagt nicht, was sie ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its USB interface is of a kind modems do not use</source>
        <translation>seine USB-Schnittstelle ist von einer Art, die Modems nicht verwenden</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>If a modem is plugged in:
  - check the cable, and try another USB socket;
  - run &quot;sudo dmesg&quot; right after plugging it in and look for lines naming
    ttyUSB, ttyACM or ttyHS;
  - none there: its driver may be missing (&quot;lsmod&quot; should show option,
    qcserial, cdc_acm or hso), or the modem first shows up as a CD-ROM
    and needs usb-modeswitch to become a modem.
</source>
        <translation>Wenn ein Modem eingesteckt ist:
  - prüfen Sie das Kabel und versuchen Sie eine andere USB-Buchse;
  - führen Sie gleich nach dem Einstecken „sudo dmesg“ aus und suchen Sie nach Zeilen,
    die ttyUSB, ttyACM oder ttyHS nennen;
  - keine da: Vielleicht fehlt sein Treiber („lsmod“ sollte option,
    qcserial, cdc_acm oder hso zeigen), oder das Modem meldet sich zuerst als CD-ROM
    und braucht usb-modeswitch, um zum Modem zu werden.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No serial devices found.</source>
        <translation>Keine seriellen Geräte gefunden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;quarlen-gps --probe-ports&quot; finds which of them is the modem&apos;s control port and which its data port.</source>
        <translation>„quarlen-gps --probe-ports“ findet heraus, welches davon der Steuerport des Modems ist und welches sein Datenport.</translation>
    </message>
</context>
<context>
    <name>PortProbe</name>
    <message>
        <location filename="../../modem/ports/PortProbe.cpp" line="+207"/>
        <source>answers AT commands: </source>
        <translation>antwortet auf AT-Befehle: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sends NMEA: the receiver is on</source>
        <translation>sendet NMEA: Der Empfänger ist eingeschaltet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>silent (%L1 bytes that were neither an AT answer nor NMEA)</source>
        <translation>still (%L1 Bytes, die weder eine AT-Antwort noch NMEA waren)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>silent</source>
        <translation>still</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped, not opened: </source>
        <translation>übersprungen, nicht geöffnet: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>went away while probed (%1)</source>
        <translation>ist während der Prüfung verschwunden (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not open it.</source>
        <translation>ließ sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <location filename="../../modem/ports/PortSettings.cpp" line="+45"/>
        <source>The modem ports are set for now, but could not be remembered for the next start: %1 is not a regular file.
Remove it or put a regular file there.</source>
        <translation>Die Modem-Ports gelten jetzt, konnten aber nicht für den nächsten Start gespeichert werden: %1 ist keine normale Datei.
Entfernen Sie sie oder legen Sie dort eine normale Datei ab.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The modem ports are set for now, but could not be remembered for the next start: %1 could not be written.
Check that the folder %2 exists and that your user may write to it.</source>
        <translation>Die Modem-Ports gelten jetzt, konnten aber nicht für den nächsten Start gespeichert werden: %1 ließ sich nicht schreiben.
Prüfen Sie, ob der Ordner %2 existiert und Ihr Benutzer darin schreiben darf.</translation>
    </message>
</context>
<context>
    <name>PortsDialog</name>
    <message>
        <location filename="../window/PortsDialog.cpp" line="+39"/>
        <location line="+27"/>
        <source>interface %1</source>
        <translation>Schnittstelle %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>not on USB</source>
        <translation>nicht an USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, not on USB</source>
        <translation>, nicht an USB</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>driver %1</source>
        <translation>Treiber %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modem ports</source>
        <translation>Modem-Ports</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sends &quot;ATI&quot; to the two ports named here and to each USB port that can be a modem&apos;s, one at a time, and listens for NMEA. Other USB serial devices (adapters, boards, printers) are not opened unless named. No GPS command is sent.</source>
        <translation>Sendet „ATI“ an die beiden hier genannten Ports und an jeden USB-Port, der zu einem Modem gehören kann, einen nach dem anderen, und lauscht auf NMEA. Andere serielle USB-Geräte (Adapter, Platinen, Drucker) werden nur geöffnet, wenn sie genannt sind. Es wird kein GPS-Befehl gesendet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sure which is which? Find asks each port: the control port answers AT commands, the data port sends NMEA while the receiver is on.</source>
        <translation>Nicht sicher, welcher welcher ist? „Suchen“ fragt jeden Port: Der Steuerport antwortet auf AT-Befehle, der Datenport sendet NMEA, während der Empfänger eingeschaltet ist.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Control port (AT commands):</source>
        <translation>&amp;Steuerport (AT-Befehle):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Data port (NMEA):</source>
        <translation>&amp;Datenport (NMEA):</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Control port</source>
        <translation>Steuerport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data port</source>
        <translation>Datenport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The control port and the data port must be two different devices: both name %1.</source>
        <translation>Steuerport und Datenport müssen zwei verschiedene Geräte sein: Beide nennen %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>There is nothing to ask: no USB serial device is plugged in and no port is named above. Plug in the modem, then open this dialog again.

</source>
        <translation>Es gibt nichts zu fragen: Kein serielles USB-Gerät ist eingesteckt, und oben ist kein Port genannt. Stecken Sie das Modem ein und öffnen Sie diesen Dialog dann erneut.

</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking %1 one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA. No GPS command is sent.</source>
        <translation>Frage %1, eines nach dem anderen: Jedes bekommt „ATI“ gesendet, dann wird auf NMEA gelauscht. Es wird kein GPS-Befehl gesendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 device</source>
        <translation>1 Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 devices</source>
        <translation>%1 Geräte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not asked: this window holds it, left open after a failed Start. Press OK and click Start to use it; a port whose name you change here is closed first.</source>
        <translation>nicht gefragt: Dieses Fenster hält ihn, offen geblieben nach einem fehlgeschlagenen Start. Drücken Sie OK und klicken Sie auf Start, um ihn zu verwenden; ein Port, dessen Namen Sie hier ändern, wird zuerst geschlossen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>. To ask it anyway, type its name as a port above and press Find.</source>
        <translation>. Um ihn trotzdem zu fragen, geben Sie seinen Namen oben als Port ein und drücken Sie „Suchen“.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Found both ports and filled them in: press OK to use them.</source>
        <translation>Beide Ports gefunden und eingetragen: Drücken Sie OK, um sie zu verwenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found the control port and filled it in. No port sent NMEA: the receiver is off, so the data port stays silent.</source>
        <translation>Steuerport gefunden und eingetragen. Kein Port hat NMEA gesendet: Der Empfänger ist ausgeschaltet, daher bleibt der Datenport still.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is most likely one of the silent ports: %1. Choose one, press OK and click Start: NMEA in the data log means it is the right one.</source>
        <translation> Am wahrscheinlichsten ist es einer der stillen Ports: %1. Wählen Sie einen, drücken Sie OK und klicken Sie auf Start: NMEA im Datenprotokoll zeigt, dass es der richtige ist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found the data port and filled it in. No port answered &quot;ATI&quot;: the control port may be held by another program (see above).</source>
        <translation>Datenport gefunden und eingetragen. Kein Port hat auf „ATI“ geantwortet: Der Steuerport ist vielleicht von einem anderen Programm belegt (siehe oben).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No port answered AT commands or sent NMEA. Check that the modem is plugged in and that no other program holds its ports.</source>
        <translation>Kein Port hat auf AT-Befehle geantwortet oder NMEA gesendet. Prüfen Sie, ob das Modem eingesteckt ist und kein anderes Programm seine Ports belegt.</translation>
    </message>
</context>
<context>
    <name>PositionActions</name>
    <message>
        <location filename="../window/PositionActions.cpp" line="+33"/>
        <source>Open in map</source>
        <translation>In Karte öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No web browser opened the map. Its address is on the clipboard: paste it into a browser.

%1</source>
        <translation>Kein Webbrowser hat die Karte geöffnet. Ihre Adresse steht in der Zwischenablage: Fügen Sie sie in einen Browser ein.

%1</translation>
    </message>
</context>
<context>
    <name>PositionMenu</name>
    <message>
        <location filename="../window/PositionMenu.cpp" line="+15"/>
        <source>Copy position</source>
        <translation>Position kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as NMEA</source>
        <translation>Als NMEA kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in map</source>
        <translation>In Karte öffnen</translation>
    </message>
</context>
<context>
    <name>PositionPanel</name>
    <message>
        <location filename="../window/PositionPanel.cpp" line="+38"/>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix:</source>
        <translation>Fix:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites:</source>
        <translation>Satelliten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accuracy:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed:</source>
        <translation>Geschw.:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy position</source>
        <translation>Position kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the position in decimal degrees on the clipboard</source>
        <translation>Die Position in Dezimalgrad in die Zwischenablage legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in map</source>
        <translation>In Karte öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the position on OpenStreetMap in the web browser</source>
        <translation>Die Position auf OpenStreetMap im Webbrowser zeigen</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The receiver says it used %L1 satellites for this fix (the count in its GGA sentence).</source>
        <translation>Der Empfänger gibt an, %L1 Satelliten für diese Position verwendet zu haben (die Anzahl in seinem GGA-Satz).</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+58"/>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+75"/>
        <source>No fix</source>
        <translation>Kein Fix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fix</source>
        <translation>Fix</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+79"/>
        <source>, differential</source>
        <translation>, differentiell</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+89"/>
        <source>%L1 used of %L2 in view</source>
        <translation>%L1 genutzt, %L2 sichtbar</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+96"/>
        <source>±%1 m, from the receiver</source>
        <translation>±%1 m, vom Empfänger</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+98"/>
        <source>±%1 m, estimate</source>
        <translation>±%1 m, geschätzt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The receiver&apos;s own estimate of its error (one standard deviation), from its GST sentence.</source>
        <translation>Die eigene Schätzung des Empfängers für seinen Fehler (eine Standardabweichung), aus seinem GST-Satz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A rough estimate: HDOP %1 × %2 m. The receiver sent no error of its own (GST).</source>
        <translation>Eine grobe Schätzung: HDOP %1 × %2 m. Der Empfänger hat keinen eigenen Fehler gesendet (GST).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 UTC</source>
        <translation>%1 UTC</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+145"/>
        <source>%1 %2 UTC</source>
        <translation>%1 %2 UTC</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+143"/>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <location line="-143"/>
        <location line="+145"/>
        <source>, course %1°</source>
        <translation>, Kurs %1°</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%L1 s ago</source>
        <translation>vor %L1 s</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+164"/>
        <source>%L1 min %L2 s ago</source>
        <translation>vor %L1 min %L2 s</translation>
    </message>
</context>
<context>
    <name>PublishAddress</name>
    <message>
        <location filename="../../position/publish/PublishAddress.cpp" line="+42"/>
        <source>for example mqtt://localhost/owntracks/anna/van or mqtts://anna@broker.example:8883</source>
        <translation>zum Beispiel mqtt://localhost/owntracks/anna/van oder mqtts://anna@broker.example:8883</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not an MQTT address: write mqtt://HOST/TOPIC or mqtts://HOST/TOPIC, %2.</source>
        <translation>„%1“ ist keine MQTT-Adresse: Schreiben Sie mqtt://HOST/TOPIC oder mqtts://HOST/TOPIC, %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address in --publish holds a password, which other users could read in the list of processes: put the password in a file that only you may read and give it with --mqtt-password-file.</source>
        <translation>Die Adresse in --publish enthält ein Passwort, das andere Benutzer in der Prozessliste lesen könnten: Schreiben Sie das Passwort in eine Datei, die nur Sie lesen dürfen, und geben Sie diese mit --mqtt-password-file an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: an MQTT address has no &quot;?&quot; or &quot;#&quot; part; a topic may not hold them.</source>
        <translation>„%1“: Eine MQTT-Adresse hat keinen „?“- oder „#“-Teil; ein Topic darf sie nicht enthalten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; names no broker: write the host after mqtt://, %2.</source>
        <translation>„%1“ nennt keinen Broker: Schreiben Sie den Host hinter mqtt://, %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot;: the port must be from 1 to 65535.</source>
        <translation>„%1“: Der Port muss zwischen 1 und 65535 liegen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; is not a topic to publish to: it may not hold + or #.</source>
        <translation>„%1“ ist kein Topic, an das veröffentlicht werden kann: Es darf weder + noch # enthalten.</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <location filename="../../position/publish/Publisher.cpp" line="+38"/>
        <source>Connected to the broker at %1:%2; points waiting in the outbox: %3.</source>
        <translation>Mit dem Broker unter %1:%2 verbunden; wartende Punkte im Postausgang: %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not connected to the broker: %1. Fixes wait in the outbox and go when it is back.</source>
        <translation>Nicht mit dem Broker verbunden: %1. Positionen warten im Postausgang und gehen hinaus, sobald er wieder da ist.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publishing: %1. Trying again each minute; fixes wait in the outbox.</source>
        <translation>Veröffentlichung: %1. Neuer Versuch jede Minute; Positionen warten im Postausgang.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The outbox is full (--outbox-limit %1): every second one of its oldest points was dropped, %2 in all; %3 points wait.</source>
        <translation>Der Postausgang ist voll (--outbox-limit %1): Von seinen ältesten Punkten wurde jeder zweite verworfen, insgesamt %2; %3 Punkte warten.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>A password needs a user name: write it in the address, mqtt://USER@%1.</source>
        <translation>Ein Passwort braucht einen Benutzernamen: Schreiben Sie ihn in die Adresse, mqtt://USER@%1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password would go unencrypted to %1: use mqtts:// (TLS), or say --mqtt-insecure when the network between is yours.</source>
        <translation>Das Passwort ginge unverschlüsselt an %1: Verwenden Sie mqtts:// (TLS) oder geben Sie --mqtt-insecure an, wenn das Netz dazwischen Ihnen gehört.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--mqtt-ca has no use with mqtt://: write mqtts:// for TLS.</source>
        <translation>--mqtt-ca hat mit mqtt:// keine Wirkung: Schreiben Sie mqtts:// für TLS.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not read the certificate authority file %1 (--mqtt-ca).</source>
        <translation>Die Datei der Zertifizierungsstelle %1 ließ sich nicht lesen (--mqtt-ca).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Every point that waited has reached the broker (%1 of them).</source>
        <translation>Jeder wartende Punkt hat den Broker erreicht (%1 insgesamt).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publishing to %1: connected; points waiting in the outbox: %2.</source>
        <translation>Veröffentlichung an %1: verbunden; wartende Punkte im Postausgang: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publishing to %1: connecting; points waiting in the outbox: %2.</source>
        <translation>Veröffentlichung an %1: Verbindung wird aufgebaut; wartende Punkte im Postausgang: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publishing to %1: not connected, %2; points waiting in the outbox: %3.</source>
        <translation>Veröffentlichung an %1: nicht verbunden, %2; wartende Punkte im Postausgang: %3.</translation>
    </message>
</context>
<context>
    <name>ReceiverCommand</name>
    <message>
        <location filename="../cli/ReceiverCommand.cpp" line="+52"/>
        <source>The modem answered OK: the receiver is on.</source>
        <translation>Das Modem hat OK geantwortet: Der Empfänger ist eingeschaltet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The modem answered OK: the receiver is off.</source>
        <translation>Das Modem hat OK geantwortet: Der Empfänger ist ausgeschaltet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The modem answered %1 to &quot;%2&quot;: the receiver may not be on. Run with --verbose to see the dialogue.</source>
        <translation>Das Modem hat auf „%2“ mit %1 geantwortet: Der Empfänger ist vielleicht nicht eingeschaltet. Mit --verbose ist der Dialog zu sehen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem answered %1 to &quot;%2&quot;: the receiver may not be off. Run with --verbose to see the dialogue.</source>
        <translation>Das Modem hat auf „%2“ mit %1 geantwortet: Der Empfänger ist vielleicht nicht ausgeschaltet. Mit --verbose ist der Dialog zu sehen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The modem did not answer &quot;%1&quot; within %L2 seconds on %3: is it the control port? &quot;quarlen-gps --probe-ports&quot; finds it.</source>
        <translation>Das Modem hat innerhalb von %L2 Sekunden nicht auf „%1“ an %3 geantwortet: Ist es der Steuerport? „quarlen-gps --probe-ports“ findet ihn.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The modem on %1 takes no bytes: &quot;%2&quot; did not reach it, and the receiver may not be on. Unplug the modem and plug it in again.</source>
        <translation>Das Modem an %1 nimmt keine Bytes an: „%2“ hat es nicht erreicht, und der Empfänger ist vielleicht nicht eingeschaltet. Ziehen Sie das Modem ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem on %1 takes no bytes: &quot;%2&quot; did not reach it, and the receiver may not be off. Unplug the modem and plug it in again.</source>
        <translation>Das Modem an %1 nimmt keine Bytes an: „%2“ hat es nicht erreicht, und der Empfänger ist vielleicht nicht ausgeschaltet. Ziehen Sie das Modem ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The modem&apos;s control port (%1) went away: the device was unplugged or stopped answering.</source>
        <translation>Der Steuerport des Modems (%1) ist verschwunden: Das Gerät wurde abgezogen oder hat aufgehört zu antworten.</translation>
    </message>
</context>
<context>
    <name>ServeAddress</name>
    <message>
        <location filename="../../position/share/ServeAddress.cpp" line="+10"/>
        <source>for example 10110, 127.0.0.1:10110 or [::1]:10110</source>
        <translation>zum Beispiel 10110, 127.0.0.1:10110 oder [::1]:10110</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not an address and port: write an IPv6 address in brackets followed by a colon and the port, for example [::1]:10110.</source>
        <translation>„%1“ ist keine Adresse mit Port: Schreiben Sie eine IPv6-Adresse in eckigen Klammern, gefolgt von einem Doppelpunkt und dem Port, zum Beispiel [::1]:10110.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an address and port: write an IPv6 address in brackets, for example [::1]:10110.</source>
        <translation>„%1“ ist keine Adresse mit Port: Schreiben Sie eine IPv6-Adresse in eckigen Klammern, zum Beispiel [::1]:10110.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a port number. Give a port from 1 to 65535, %2.</source>
        <translation>„%1“ ist keine Portnummer. Geben Sie einen Port von 1 bis 65535 an, %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not an IP address. Give one of this machine&apos;s addresses, %2.</source>
        <translation>„%1“ ist keine IP-Adresse. Geben Sie eine der Adressen dieses Rechners an, %2.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <location filename="../../position/share/Sharing.cpp" line="+107"/>
        <source>The receiver&apos;s time went from %1 to %2: the track starts a new segment.</source>
        <translation>Die Zeit des Empfängers ist von %1 auf %2 gesprungen: Der Track beginnt ein neues Segment.</translation>
    </message>
</context>
<context>
    <name>SharingLine</name>
    <message>
        <location filename="../window/SharingLine.cpp" line="+38"/>
        <source>1 client</source>
        <translation>1 Client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>%1 Clients</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serving NMEA on %1 to %2</source>
        <translation>NMEA auf %1 für %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 sentence</source>
        <translation>1 Satz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sentences</source>
        <translation>%1 Sätze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>publishing to %1: %2</source>
        <translation>Veröffentlichung an %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 point waiting</source>
        <translation>1 Punkt wartet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points waiting</source>
        <translation>%1 Punkte warten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>GPX track: %1</source>
        <translation>GPX-Track: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NMEA file: %1</source>
        <translation>NMEA-Datei: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Outbox: %1</source>
        <translation>Postausgang: %1</translation>
    </message>
</context>
<context>
    <name>SignalBars</name>
    <message>
        <location filename="../window/SignalBars.cpp" line="+21"/>
        <source>Signal bars</source>
        <translation>Signalbalken</translation>
    </message>
</context>
<context>
    <name>SkyForm</name>
    <message>
        <location filename="../window/SkyForm.cpp" line="+45"/>
        <source>not tracked</source>
        <translation>nicht verfolgt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weak (below 20 dB-Hz)</source>
        <translation>schwach (unter 20 dB-Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fair (20–35)</source>
        <translation>mittel (20–35)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strong (above 35)</source>
        <translation>stark (über 35)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled: used in the fix, hollow: not used</source>
        <translation>ausgefüllt: für die Position genutzt, leer: nicht genutzt</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Position not known yet: %1</source>
        <translation>Ort noch unbekannt: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PRN</source>
        <translation>PRN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Used</source>
        <translation>Genutzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites in view</source>
        <translation>Sichtbare Satelliten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Waiting for the receiver to report satellites.</source>
        <translation>Warte darauf, dass der Empfänger Satelliten meldet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No satellites: start a session to see them.</source>
        <translation>Keine Satelliten: Starten Sie eine Sitzung, um sie zu sehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 satellites in view, %2 used</source>
        <translation>%1 Satelliten sichtbar, %2 genutzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best signal %1 dB-Hz</source>
        <translation>bestes Signal %1 dB-Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>average of used %1 dB-Hz</source>
        <translation>Mittel der genutzten %1 dB-Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D fix</source>
        <translation>3D-Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2D fix</source>
        <translation>2D-Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no fix</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>last seen %1:%2 ago</source>
        <translation>zuletzt gesehen vor %1:%2</translation>
    </message>
</context>
<context>
    <name>SkyHistory</name>
    <message>
        <location filename="../window/SkyHistory.cpp" line="+116"/>
        <source>Satellite history</source>
        <translation>Satellitenverlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session so far: satellites in view and used, the average signal of the used ones, and the fix, against the time since the session began (minutes:seconds)</source>
        <translation>Die Sitzung bisher: sichtbare und genutzte Satelliten, das mittlere Signal der genutzten und die Position, über der Zeit seit Beginn der Sitzung (Minuten:Sekunden)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Last %1 seconds: now %2 in view, %3 used, %4</source>
        <translation>Letzte %1 Sekunden: jetzt %2 sichtbar, %3 genutzt, %4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>no fix</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fix</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>differential</source>
        <translation>differentiell</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>first fix: %1</source>
        <translation>erste Position: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>in view (0–%1)</source>
        <translation>sichtbar (0–%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>used</source>
        <translation>genutzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>average signal of used (0–%1 dB-Hz)</source>
        <translation>mittleres Signal der genutzten (0–%1 dB-Hz)</translation>
    </message>
</context>
<context>
    <name>SkyPlot</name>
    <message>
        <location filename="../window/SkyPlot.cpp" line="+23"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sky plot</source>
        <translation>Himmelsansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No satellites reported</source>
        <translation>Keine Satelliten gemeldet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 satellites in view, %2 used</source>
        <translation>%1 Satelliten sichtbar, %2 genutzt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, strongest %1 dB-Hz</source>
        <translation>, stärkstes %1 dB-Hz</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <location filename="../../modem/session/StatusWords.cpp" line="+59"/>
        <source>Searching %1</source>
        <translation>Suche seit %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>waiting for data</source>
        <translation>warte auf Daten</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>%1 satellite in view</source>
        <translation>%1 Satellit sichtbar</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>%1 satellites in view</source>
        <translation>%1 Satelliten sichtbar</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>best signal %1 dB-Hz</source>
        <translation>bestes Signal %1 dB-Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The data port has been silent since %1</source>
        <translation>Der Datenport ist seit %1 still</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer and no NMEA from the ports for %1</source>
        <translation>Seit %1 keine Antwort und kein NMEA von den Ports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No NMEA from the data port for %1</source>
        <translation>Seit %1 kein NMEA vom Datenport</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, none heard</source>
        <translation>%1, keiner zu hören</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, best %2 dB-Hz</source>
        <translation>%1, bestes %2 dB-Hz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>searching %1</source>
        <translation>Suche seit %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No satellites in view for %1 (%2): the antenna has no view of the sky; go outside or near a window</source>
        <translation>Seit %1 keine Satelliten sichtbar (%2): Die Antenne sieht den Himmel nicht; gehen Sie ins Freie oder an ein Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2 (%3; %4): a fix needs about %5 dB-Hz; go outside or near a window</source>
        <translation>%1 seit %2 (%3; %4): Eine Position braucht etwa %5 dB-Hz; gehen Sie ins Freie oder an ein Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No signals</source>
        <translation>Keine Signale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signals too weak</source>
        <translation>Signale zu schwach</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2 (%3; %4): a fix needs 4 at %5 dB-Hz or more; go where more of the sky is open</source>
        <translation>%1 seit %2 (%3; %4): Eine Position braucht 4 mit %5 dB-Hz oder mehr; gehen Sie dorthin, wo mehr Himmel frei ist</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 usable signal</source>
        <translation>Nur %1 brauchbares Signal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only %1 usable signals</source>
        <translation>Nur %1 brauchbare Signale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 usable signal</source>
        <translation>%1 brauchbares Signal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 usable signals</source>
        <translation>%1 brauchbare Signale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 used</source>
        <translation>%1, %2 genutzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collecting orbit data for %1 (%2; %3): a cold start can take up to 15 minutes</source>
        <translation>Bahndaten werden seit %1 gesammelt (%2; %3): Ein Kaltstart kann bis zu 15 Minuten dauern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>tracking %1</source>
        <translation>Aufzeichnung seit %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fix lost for %1 (%2): %3</source>
        <translation>Position seit %1 verloren (%2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something blocks the view of the sky (indoors, a tunnel, tall buildings)</source>
        <translation>etwas versperrt die Sicht zum Himmel (in Gebäuden, ein Tunnel, hohe Häuser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting for the receiver to fix again</source>
        <translation>warte, bis der Empfänger wieder eine Position hat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the control port did not answer and no NMEA came</source>
        <translation>der Steuerport hat nicht geantwortet und es kam kein NMEA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no NMEA came from the data port</source>
        <translation>vom Datenport kam kein NMEA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data port had fallen silent</source>
        <translation>der Datenport war verstummt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the modem had answered %1 to AT_OGPS=1</source>
        <translation>das Modem hatte auf AT_OGPS=1 mit %1 geantwortet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no satellites were in view</source>
        <translation>es waren keine Satelliten sichtbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no signal was heard</source>
        <translation>es war kein Signal zu hören</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the signals were too weak (best %1 dB-Hz)</source>
        <translation>die Signale waren zu schwach (bestes %1 dB-Hz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 signal was usable</source>
        <translation>nur %1 Signal war brauchbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only %1 signals were usable</source>
        <translation>nur %1 Signale waren brauchbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the receiver was still collecting orbit data</source>
        <translation>der Empfänger sammelte noch Bahndaten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 satellite</source>
        <translation>%1 Satellit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 satellites</source>
        <translation>%1 Satelliten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDOP %1</source>
        <translation>HDOP %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The modem answered %1 to AT_OGPS=1</source>
        <translation>Das Modem hat auf AT_OGPS=1 mit %1 geantwortet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fix after %1</source>
        <translation>Position nach %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracking %1</source>
        <translation>Aufzeichnung seit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last fix %1 ago</source>
        <translation>letzte Position vor %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracked for %1</source>
        <translation>%1 lang aufgezeichnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped after %1 without a fix</source>
        <translation>Nach %1 ohne Position angehalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>The data port went away</source>
        <translation>Der Datenport ist verschwunden</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>The control port went away</source>
        <translation>Der Steuerport ist verschwunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>waiting for the modem to come back, %1 left</source>
        <translation>warte auf die Rückkehr des Modems, noch %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../window/GPSUnit.ui"/>
        <source>Get Modem Capabilities</source>
        <translation>Modemfähigkeiten abfragen</translation>
    </message>
    <message>
        <location/>
        <source>Get Modem Information</source>
        <translation>Modeminformationen abfragen</translation>
    </message>
    <message>
        <location/>
        <source>Export NMEA data to file</source>
        <translation>NMEA-Daten in Datei exportieren</translation>
    </message>
    <message>
        <location/>
        <source>Clear the debug log</source>
        <translation>Debug-Protokoll leeren</translation>
    </message>
    <message>
        <location/>
        <source>Modem ports</source>
        <translation>Modem-Ports</translation>
    </message>
    <message>
        <location/>
        <source>Keep the receiver on after the first fix</source>
        <translation>Empfänger nach der ersten Position eingeschaltet lassen</translation>
    </message>
    <message>
        <location/>
        <source>Satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <location/>
        <source>Standalone GPS</source>
        <translation>Autonomes GPS</translation>
    </message>
    <message>
        <location/>
        <source>Assisted GPS</source>
        <translation>Assistiertes GPS</translation>
    </message>
    <message>
        <location/>
        <source>  Settings  </source>
        <translation>  Einstellungen  </translation>
    </message>
    <message>
        <location/>
        <source>SUPL server</source>
        <translation>SUPL-Server</translation>
    </message>
    <message>
        <location/>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <location/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location/>
        <source>  GPS data  </source>
        <translation>  GPS-Daten  </translation>
    </message>
    <message>
        <location/>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location/>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location/>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location filename="../window/GPSUnit.cpp" line="+47"/>
        <source>Save file as</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save NMEA sentences…</source>
        <translation>NMEA-Sätze speichern…</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+171"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save NMEA sentences</source>
        <translation>NMEA-Sätze speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NMEA files (*.nmea)</source>
        <translation>NMEA-Dateien (*.nmea)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saved 1 line to %1</source>
        <translation>1 Zeile in %1 gespeichert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %L1 lines to %2</source>
        <translation>%L1 Zeilen in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <location filename="../cli/TerminalStatus.cpp" line="+15"/>
        <source>: see the dialogue above</source>
        <translation>: siehe den Dialog oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>: run with --verbose to see the dialogue</source>
        <translation>: mit --verbose ist der Dialog zu sehen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: reconnect the modem, then run the command again</source>
        <translation>: schließen Sie das Modem wieder an und führen Sie den Befehl erneut aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: find them with --probe-ports, then name them with --control-port and --data-port</source>
        <translation>: finden Sie sie mit --probe-ports und nennen Sie sie dann mit --control-port und --data-port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: wrong port, or are the two swapped? Find them with --probe-ports</source>
        <translation>: falscher Port, oder sind die beiden vertauscht? Finden Sie sie mit --probe-ports</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>; if --assisted does not shorten it, check --apn and --supl-server</source>
        <translation>; wenn --assisted sie nicht verkürzt, prüfen Sie --apn und --supl-server</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; --assisted shortens it</source>
        <translation>; --assisted verkürzt sie</translation>
    </message>
</context>
<context>
    <name>ToolbarKeys</name>
    <message>
        <location filename="../window/ToolbarKeys.cpp" line="+27"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TrackCommand</name>
    <message>
        <location filename="../cli/TrackCommand.cpp" line="+35"/>
        <source>The modem went away; waiting up to %L1 seconds for it to come back (--reconnect-wait).</source>
        <translation>Das Modem ist verschwunden; es wird bis zu %L1 Sekunden auf seine Rückkehr gewartet (--reconnect-wait).</translation>
    </message>
    <message>
        <source>The modem is back: tracking goes on.</source>
        <translation type="vanished">Das Modem ist zurück: Die Aufzeichnung geht weiter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The modem is back; its receiver is being switched on again.</source>
        <translation>Das Modem ist zurück; sein Empfänger wird wieder eingeschaltet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NMEA comes in again from the modem: tracking goes on.</source>
        <translation>Vom Modem kommt wieder NMEA: Die Aufzeichnung geht weiter.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Serving NMEA on %1.</source>
        <translation>NMEA wird auf %1 bereitgestellt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Publishing every fix to %1 as OwnTracks JSON; points waiting in the outbox %2: %3.</source>
        <translation>Jede Position wird als OwnTracks-JSON an %1 veröffentlicht; wartende Punkte im Postausgang %2: %3.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write the fix to standard output: %1.</source>
        <translation>Die Position ließ sich nicht auf die Standardausgabe schreiben: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard output is not read: a fix was dropped.</source>
        <translation>Die Standardausgabe wird nicht gelesen: Eine Position wurde verworfen.</translation>
    </message>
</context>
<context>
    <name>WindowProgram</name>
    <message>
        <location filename="../window/WindowProgram.cpp" line="+33"/>
        <source>serving NMEA on %1.</source>
        <translation>NMEA wird auf %1 bereitgestellt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Publishing every fix to %1 as OwnTracks JSON; points waiting in the outbox %2: %3.</source>
        <translation>Jede Position wird als OwnTracks-JSON an %1 veröffentlicht; wartende Punkte im Postausgang %2: %3.</translation>
    </message>
</context>
<context>
    <name>WindowStatus</name>
    <message>
        <location filename="../window/WindowStatus.cpp" line="+15"/>
        <source>: see the debug log</source>
        <translation>: siehe das Debug-Protokoll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: reconnect the modem, then press Start</source>
        <translation>: schließen Sie das Modem wieder an und drücken Sie dann Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (until %1); Stop gives up</source>
        <translation> (bis %1); Stopp gibt auf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>: swapped or wrong? Press Stop, then use the Modem ports button</source>
        <translation>: vertauscht oder falsch? Drücken Sie Stopp und verwenden Sie dann die Schaltfläche „Modem-Ports“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: wrong port, or are the two swapped? Press Stop, then use the Modem ports button</source>
        <translation>: falscher Port, oder sind die beiden vertauscht? Drücken Sie Stopp und verwenden Sie dann die Schaltfläche „Modem-Ports“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: if the modem was reset, press Stop, then Start</source>
        <translation>: wenn das Modem zurückgesetzt wurde, drücken Sie Stopp und dann Start</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; if Assisted GPS does not shorten it, check the APN and the SUPL server</source>
        <translation>; wenn assistiertes GPS sie nicht verkürzt, prüfen Sie den APN und den SUPL-Server</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; Assisted GPS shortens it</source>
        <translation>; assistiertes GPS verkürzt sie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; choose the modem&apos;s ports with the Modem ports button</source>
        <translation>; wählen Sie die Ports des Modems mit der Schaltfläche „Modem-Ports“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; Assisted GPS shortens the next search</source>
        <translation>; assistiertes GPS verkürzt die nächste Suche</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> · the GPS data fields show $GP fixes only</source>
        <translation> · die Felder „GPS-Daten“ zeigen nur $GP-Positionen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.cpp" line="+59"/>
        <source>there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open.</source>
        <translation>Hier gibt es keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt), daher kann sich das Fenster nicht öffnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a window, &quot;%1 --locate&quot; prints one fix and &quot;%1 --track&quot; follows the position; &quot;%1 --help&quot; lists their options.</source>
        <translation>Ohne Fenster gibt „%1 --locate“ eine Position aus und „%1 --track“ verfolgt die Position; „%1 --help“ listet ihre Optionen auf.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the window, run it from a desktop session, or with &quot;ssh -X&quot;.</source>
        <translation>Für das Fenster starten Sie es aus einer Desktop-Sitzung oder mit „ssh -X“.</translation>
    </message>
</context>
</TS>
