<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+35"/>
        <source>default here: %1, chosen with Modem ports in the window</source>
        <translation>predeterminado aquí: %1, elegido con «Puertos del módem» en la ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>default here: %1; Modem ports in the window changes it</source>
        <translation>predeterminado aquí: %1; «Puertos del módem» en la ventana lo cambia</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Shows these options and exits.</source>
        <translation>Muestra estas opciones y termina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial device of the modem&apos;s AT command port (%1).</source>
        <translation>Dispositivo serie del puerto de órdenes AT del módem (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial device on which the modem sends NMEA (%1).</source>
        <translation>Dispositivo serie por el que el módem envía NMEA (%1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lists this machine&apos;s serial devices, with their USB names and stable links, and exits. Opens none of them.</source>
        <translation>Lista los dispositivos serie de esta máquina, con sus nombres USB y enlaces estables, y termina. No abre ninguno.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finds the modem&apos;s control and data ports: sends &quot;ATI&quot; to each device named (default: every USB serial device), one at a time, listens for NMEA, and prints the options to use. Sends no GPS command. Exit status 1 when no device answered AT commands.</source>
        <translation>Encuentra los puertos de control y de datos del módem: envía &quot;ATI&quot; a cada dispositivo indicado (por defecto, a cada dispositivo serie USB), de uno en uno, escucha si llega NMEA e imprime las opciones que hay que usar. No envía ninguna orden GPS. Estado de salida 1 si ningún dispositivo respondió a órdenes AT.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Switches the receiver on without a window, prints the first fix on standard output, switches the receiver off and exits. Exit status: 0 fix printed, 1 no fix within the time-out, 2 usage error, 3 a port could not be opened, 4 the modem went away, 5 the fix could not be written, 130/143 interrupted.</source>
        <translation>Enciende el receptor sin ventana, imprime la primera posición en la salida estándar, apaga el receptor y termina. Estado de salida: 0 posición impresa, 1 ninguna posición dentro del tiempo límite, 2 error de uso, 3 no se pudo abrir un puerto, 4 el módem desapareció, 5 no se pudo escribir la posición, 130/143 interrumpido.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>With --locate, --track or --receiver on: assisted GPS, with --apn and --supl-server (standalone otherwise).</source>
        <translation>Con --locate, --track o --receiver on: GPS asistido, con --apn y --supl-server (autónomo en otro caso).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --assisted: the APN of the packet-data connection (default %1).</source>
        <translation>Con --assisted: el APN de la conexión de datos por paquetes (por defecto %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --assisted: the SUPL location server (default %1).</source>
        <translation>Con --assisted: el servidor de localización SUPL (por defecto %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --locate: give up after this many seconds without a fix (default 600). With --track: stop after this many seconds in all (default: run until stopped).</source>
        <translation>Con --locate: abandona tras estos segundos sin posición (por defecto 600). Con --track: se detiene tras estos segundos en total (por defecto: sigue hasta que se detenga).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --locate or --track: &quot;text&quot; prints &quot;latitude longitude altitude&quot; (the default), &quot;json&quot; one JSON object with every field of the fix.</source>
        <translation>Con --locate o --track: &quot;text&quot; imprime &quot;latitud longitud altitud&quot; (por defecto), &quot;json&quot; un objeto JSON con todos los campos de la posición.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --locate, --track or --receiver: shows the dialogue with the modem on standard error (&quot;&gt; &quot; commands, &quot;&lt; &quot; answers, &quot;nmea &quot; data, &quot;# &quot; the program&apos;s own lines).</source>
        <translation>Con --locate, --track o --receiver: muestra el diálogo con el módem en la salida de error estándar (&quot;&gt; &quot; órdenes, &quot;&lt; &quot; respuestas, &quot;nmea &quot; datos, &quot;# &quot; las líneas propias del programa).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Like --locate, but the receiver stays on and every fix is printed as it arrives, one line each (JSON adds &quot;utc&quot;, and &quot;speed&quot; and &quot;course&quot; when the receiver sends them). Ends after --count fixes, after --timeout seconds, or on SIGINT, SIGTERM or SIGHUP; &quot;AT_OGPS=0&quot; goes out first in every case. Exit status: 0 stopped by a signal or after fixes, 1 no fix at all, 2 usage error (also a port in use for --serve-nmea), 3 a port could not be opened, 4 the modem went away and did not come back.</source>
        <translation>Como --locate, pero el receptor sigue encendido y cada posición se imprime al llegar, una línea cada una (JSON añade &quot;utc&quot;, y &quot;speed&quot; y &quot;course&quot; cuando el receptor los envía). Termina tras --count posiciones, tras --timeout segundos o con SIGINT, SIGTERM o SIGHUP; en todos los casos sale primero &quot;AT_OGPS=0&quot;. Estado de salida: 0 detenido por una señal o tras las posiciones, 1 ninguna posición, 2 error de uso (también un puerto ocupado para --serve-nmea), 3 no se pudo abrir un puerto, 4 el módem desapareció y no volvió.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>With --track: stop after this many fixes.</source>
        <translation>Con --track: se detiene tras este número de posiciones.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switches the receiver on (what Start sends: standalone, or --assisted) or off (what Stop sends) and exits, for a program such as gpsd that reads the data port itself. Opens only the control port and waits at most 3 seconds for the modem&apos;s answer. Exit status: 0 the modem answered OK, 1 it refused or did not answer, 2, 3 and 4 as --locate.</source>
        <translation>Enciende el receptor (lo que envía Iniciar: autónomo, o --assisted) o lo apaga (lo que envía Detener) y termina, para un programa como gpsd que lee el puerto de datos por su cuenta. Solo abre el puerto de control y espera como mucho 3 segundos la respuesta del módem. Estado de salida: 0 el módem respondió OK, 1 se negó o no respondió, 2, 3 y 4 como --locate.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --track or the window: serves every NMEA sentence of the data port to TCP clients on [HOST:]PORT (HOST 127.0.0.1 unless given; 0.0.0.0 or [::] for every interface), e.g. %1 for &quot;gpsd -N tcp://127.0.0.1:%1&quot;; or to clients of the Unix socket file PATH (mode 0660), e.g. unix:/run/quarlen-gps/nmea.sock for GeoClue. Give it twice for both.</source>
        <translation>Con --track o la ventana: sirve cada frase NMEA del puerto de datos a clientes TCP en [HOST:]PORT (HOST 127.0.0.1 si no se indica; 0.0.0.0 o [::] para todas las interfaces), p. ej. %1 para &quot;gpsd -N tcp://127.0.0.1:%1&quot;; o a clientes del archivo de socket Unix PATH (modo 0660), p. ej. unix:/run/quarlen-gps/nmea.sock para GeoClue. Indíquelo dos veces para ambos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>With --serve-nmea unix:PATH: gives the socket file to GROUP, e.g. geoclue, so that its members may read it.</source>
        <translation>Con --serve-nmea unix:PATH: entrega el archivo de socket al grupo GROUP, p. ej. geoclue, para que sus miembros puedan leerlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --serve-nmea: serves at most N clients at once (default %1); the next one is closed at once.</source>
        <translation>Con --serve-nmea: atiende como mucho N clientes a la vez (por defecto %1); el siguiente se cierra de inmediato.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>With --track or the window: appends every NMEA sentence to FILE, one a line with CR LF. FILE must be a regular file (or a new name): a FIFO or a device is refused; for a program that reads the sentences as they come, use --serve-nmea.</source>
        <translation>Con --track o la ventana: añade cada frase NMEA a FILE, una por línea con CR LF. FILE debe ser un archivo normal (o un nombre nuevo): se rechaza una FIFO o un dispositivo; para un programa que lea las frases según llegan, use --serve-nmea.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --track or the window: writes every fix to FILE as a GPX 1.1 track, readable at every moment; a new segment after the modem came back. FILE must be a regular file or a new name (through a symbolic link, the file it names); a device or a FIFO is refused.</source>
        <translation>Con --track o la ventana: escribe cada posición en FILE como una pista GPX 1.1, legible en todo momento; un segmento nuevo cuando el módem ha vuelto. FILE debe ser un archivo normal o un nombre nuevo (a través de un enlace simbólico, el archivo al que apunta); se rechaza un dispositivo o una FIFO.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --track or the window&apos;s tracking: how long to wait for a modem that went away (a USB reset) to come back, in seconds (default 300; 0: a lost modem ends tracking).</source>
        <translation>Con --track o el seguimiento de la ventana: cuánto esperar a que vuelva un módem que desapareció (un reinicio USB), en segundos (por defecto 300; 0: un módem perdido termina el seguimiento).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>With --track or the window: publishes every fix to an MQTT broker as OwnTracks JSON (QoS 1, the last one retained), mqtt://[USER@]HOST[:PORT][/TOPIC] or mqtts://... for TLS; the topic is owntracks/USER/HOSTNAME unless given. Fixes wait in an outbox on disk until the broker has them.</source>
        <translation>Con --track o la ventana: publica cada posición en un bróker MQTT como JSON de OwnTracks (QoS 1, la última retenida), mqtt://[USER@]HOST[:PORT][/TOPIC] o mqtts://... para TLS; el tema es owntracks/USER/HOSTNAME si no se indica. Las posiciones esperan en una bandeja de salida en el disco hasta que el bróker las tenga.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --publish: the password of USER, the first line of FILE, which only its owner may read (chmod 600). Under systemd, $CREDENTIALS_DIRECTORY/mqtt-password is read when this is not given.</source>
        <translation>Con --publish: la contraseña de USER, la primera línea de FILE, un archivo que solo su propietario puede leer (chmod 600). Con systemd, se lee $CREDENTIALS_DIRECTORY/mqtt-password si no se indica esta opción.</translation>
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
        <translation>Con --publish mqtts://: la autoridad de certificación (PEM) que firmó el certificado del bróker (por defecto: las del sistema).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --publish mqtt://: lets the password go unencrypted to a broker that is not on this machine.</source>
        <translation>Con --publish mqtt://: deja que la contraseña vaya sin cifrar a un bróker que no está en esta máquina.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --publish: the outbox file, an SQLite database (default $XDG_STATE_HOME/quarlen-gps/outbox.sqlite); one for each running program.</source>
        <translation>Con --publish: el archivo de la bandeja de salida, una base de datos SQLite (por defecto $XDG_STATE_HOME/quarlen-gps/outbox.sqlite); uno por cada programa en marcha.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --publish: at most N points wait in the outbox (default %1, a week at one fix a second); when it is full, every second one of the oldest is dropped.</source>
        <translation>Con --publish: como mucho N puntos esperan en la bandeja de salida (por defecto %1, una semana a una posición por segundo); cuando está llena, se descarta uno de cada dos de los más antiguos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finds where you are with the GPS receiver of a 3G modem.</source>
        <translation>Averigua dónde está usted con el receptor GPS de un módem 3G.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>With --probe-ports: a device to probe.</source>
        <translation>Con --probe-ports: un dispositivo que sondear.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>--%1 needs a device name, such as /dev/ttyUSB2.</source>
        <translation>--%1 necesita un nombre de dispositivo, como /dev/ttyUSB2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 cannot be used together.</source>
        <translation>%1 no se pueden usar juntas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--count has no use without --track.</source>
        <translation>--count no sirve sin --track.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+17"/>
        <source>--%1 has no use with %2.</source>
        <translation>--%1 no sirve con %2.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>--%1 has no use without --locate.</source>
        <translation>--%1 no sirve sin --locate.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+184"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>--count takes a number of fixes from 1 on, not &apos;%1&apos;.</source>
        <translation>--count espera un número de posiciones a partir de 1, no «%1».</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 has no use with --receiver.</source>
        <translation>--%1 no sirve con --receiver.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--receiver takes on or off, not &apos;%1&apos;.</source>
        <translation>--receiver espera on u off, no «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--assisted has no use with --receiver off.</source>
        <translation>--assisted no sirve con --receiver off.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--serve-nmea takes one TCP address and one unix:PATH at most; %1 and %2 are of the same kind.</source>
        <translation>--serve-nmea admite como mucho una dirección TCP y un unix:PATH; %1 y %2 son del mismo tipo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--serve-nmea: unix: needs the path of the socket file, such as unix:/run/quarlen-gps/nmea.sock.</source>
        <translation>--serve-nmea: unix: necesita la ruta del archivo de socket, como unix:/run/quarlen-gps/nmea.sock.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--serve-nmea: %1</source>
        <translation>--serve-nmea: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--serve-group has no use without --serve-nmea unix:PATH.</source>
        <translation>--serve-group no sirve sin --serve-nmea unix:PATH.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--serve-group takes the name of a group, such as geoclue.</source>
        <translation>--serve-group espera el nombre de un grupo, como geoclue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--serve-clients has no use without --serve-nmea.</source>
        <translation>--serve-clients no sirve sin --serve-nmea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--serve-clients takes a number of clients from 1 on, not &apos;%1&apos;.</source>
        <translation>--serve-clients espera un número de clientes a partir de 1, no «%1».</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+61"/>
        <source>--%1 takes a file name.</source>
        <translation>--%1 espera un nombre de archivo.</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>%1 and %2 name the same file.</source>
        <translation>%1 y %2 nombran el mismo archivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--reconnect-wait takes a number of seconds from 0 on (0 turns the wait off), not &apos;%1&apos;.</source>
        <translation>--reconnect-wait espera un número de segundos a partir de 0 (0 desactiva la espera), no «%1».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>--%1 has no use without --publish.</source>
        <translation>--%1 no sirve sin --publish.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--publish may be given once.</source>
        <translation>--publish solo puede indicarse una vez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--publish: %1</source>
        <translation>--publish: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--mqtt-insecure has no use with mqtts://, which encrypts the password.</source>
        <translation>--mqtt-insecure no sirve con mqtts://, que cifra la contraseña.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--outbox-limit takes a number of points from 10 on, not &apos;%1&apos;.</source>
        <translation>--outbox-limit espera un número de puntos a partir de 10, no «%1».</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--timeout takes a number of seconds above 0 (at most %1), not &apos;%2&apos;.</source>
        <translation>--timeout espera un número de segundos mayor que 0 (como mucho %1), no «%2».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>--format takes text or json, not &apos;%1&apos;.</source>
        <translation>--format espera text o json, no «%1».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 has no use without --assisted.</source>
        <translation>--%1 no sirve sin --assisted.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is empty: Assisted GPS needs it.</source>
        <translation>%1 está vacío: el GPS asistido lo necesita.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 may only hold printable ASCII characters without double quotes or backslashes.</source>
        <translation>%1 solo puede contener caracteres ASCII imprimibles sin comillas dobles ni barras invertidas.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Try &quot;%1 --help&quot; for the options.</source>
        <translation>Pruebe &quot;%1 --help&quot; para ver las opciones.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <location filename="../window/ErrorBox.cpp" line="+25"/>
        <source>
Choose the modem&apos;s ports with the Modem ports button.</source>
        <translation>
Elija los puertos del módem con el botón «Puertos del módem».</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <location filename="../../position/share/FileKind.h" line="+15"/>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>algo que no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FixFields</name>
    <message>
        <location filename="../window/FixFields.cpp" line="+89"/>
        <source>Found at %1, before this session</source>
        <translation>Encontrada a las %1, antes de esta sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found at %1, before the last session</source>
        <translation>Encontrada a las %1, antes de la última sesión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found on %1 at %2, before this session</source>
        <translation>Encontrada el %1 a las %2, antes de esta sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found on %1 at %2, before the last session</source>
        <translation>Encontrada el %1 a las %2, antes de la última sesión</translation>
    </message>
</context>
<context>
    <name>GpsSession</name>
    <message>
        <location filename="../../modem/session/GpsSession.cpp" line="+70"/>
        <source>The APN field is empty: Assisted GPS needs it</source>
        <translation>El campo APN está vacío: el GPS asistido lo necesita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The APN may only hold printable ASCII characters without double quotes or backslashes</source>
        <translation>El APN solo puede contener caracteres ASCII imprimibles sin comillas dobles ni barras invertidas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The SUPL server field is empty: Assisted GPS needs it</source>
        <translation>El campo del servidor SUPL está vacío: el GPS asistido lo necesita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The SUPL server may only hold printable ASCII characters without double quotes or backslashes</source>
        <translation>El servidor SUPL solo puede contener caracteres ASCII imprimibles sin comillas dobles ni barras invertidas</translation>
    </message>
</context>
<context>
    <name>GpxTrackWriter</name>
    <message>
        <location filename="../../position/share/GpxTrackWriter.cpp" line="+70"/>
        <source>it is a folder. Give a file name</source>
        <translation>es una carpeta. Indique un nombre de archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is %1, and only a regular file is replaced by the track. Give the name of a regular file or a new one</source>
        <translation>es %1, y la pista solo sustituye a un archivo normal. Indique el nombre de un archivo normal o uno nuevo</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Cannot write the GPX track to &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir la pista GPX en «%1»: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it is a symbolic link to %1, which does not exist. Give a regular file or a new name</source>
        <translation>es un enlace simbólico a %1, que no existe. Indique un archivo normal o un nombre nuevo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>. Choose a file in a folder you can write to</source>
        <translation>. Elija un archivo en una carpeta en la que pueda escribir</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The GPX track &quot;%1&quot; was deleted while it was written; a new track starts there with the next point.</source>
        <translation>La pista GPX «%1» se borró mientras se escribía; con el siguiente punto empieza allí una pista nueva.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Writing the GPX track to &quot;%1&quot; failed: %2. The track ends with the last point written; free some space or choose another file.</source>
        <translation>Falló la escritura de la pista GPX en «%1»: %2. La pista termina con el último punto escrito; libere espacio o elija otro archivo.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>The GPX track &quot;%1&quot; could not be synced to disk: %2. It is still written, but a power cut or a crash of the system may lose its latest points; check the disk.</source>
        <translation>La pista GPX «%1» no se pudo sincronizar con el disco: %2. Se sigue escribiendo, pero un corte de corriente o un fallo del sistema puede perder sus últimos puntos; revise el disco.</translation>
    </message>
</context>
<context>
    <name>LocateCommand</name>
    <message>
        <location filename="../cli/LocateCommand.cpp" line="+36"/>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>The modem answered %1 to &quot;AT_OGPS=1&quot;: the receiver may not have switched on. Waiting for a fix all the same.</source>
        <translation>El módem respondió %1 a &quot;AT_OGPS=1&quot;: puede que el receptor no se haya encendido. Se espera una posición de todos modos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The modem answered %1 to &quot;AT_OGPS=1&quot;, so the receiver probably never switched on; run with --verbose to see the dialogue.</source>
        <translation>El módem respondió %1 a &quot;AT_OGPS=1&quot;, así que probablemente el receptor nunca se encendió; ejecute con --verbose para ver el diálogo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing came from the data port %1: are the two ports swapped? &quot;%2 --probe-ports&quot; finds them.</source>
        <translation>No llegó nada del puerto de datos %1: ¿están intercambiados los dos puertos? &quot;%2 --probe-ports&quot; los encuentra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A cold start can take many minutes: try again under open sky, with a longer --timeout, or with --assisted.</source>
        <translation>Un arranque en frío puede tardar muchos minutos: vuelva a intentarlo a cielo abierto, con un --timeout más largo o con --assisted.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>No fix within %1; the receiver is switched off.</source>
        <translation>Ninguna posición en %1; el receptor está apagado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No fix within %1.</source>
        <translation>Ninguna posición en %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A fix was found (on standard output), but the modem went away while the receiver was being switched off: the receiver may still be on.</source>
        <translation>Se encontró una posición (en la salida estándar), pero el módem desapareció mientras se apagaba el receptor: puede que el receptor siga encendido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write the fix to standard output: %1.</source>
        <translation>No se pudo escribir la posición en la salida estándar: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its reader took nothing for %1</source>
        <translation>su lector no tomó nada durante %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> &quot;%1 --receiver off --control-port %2&quot; tries again.</source>
        <translation> &quot;%1 --receiver off --control-port %2&quot; lo vuelve a intentar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The modem answered %1 to &quot;AT_OGPS=0&quot;: the receiver may still be on.</source>
        <translation>El módem respondió %1 a &quot;AT_OGPS=0&quot;: puede que el receptor siga encendido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem did not answer &quot;AT_OGPS=0&quot; within %1: the receiver may still be on.</source>
        <translation>El módem no respondió a &quot;AT_OGPS=0&quot; en %1: puede que el receptor siga encendido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem takes no bytes, so &quot;AT_OGPS=0&quot; did not reach it: the receiver may still be on. Unplug the modem and plug it in again to reset it.</source>
        <translation>El módem no acepta bytes, así que &quot;AT_OGPS=0&quot; no le llegó: puede que el receptor siga encendido. Desconecte el módem y vuelva a conectarlo para reiniciarlo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The modem&apos;s control port went away before it answered &quot;AT_OGPS=0&quot;: the receiver may still be on.</source>
        <translation>El puerto de control del módem desapareció antes de responder a &quot;AT_OGPS=0&quot;: puede que el receptor siga encendido.</translation>
    </message>
</context>
<context>
    <name>LogExport</name>
    <message>
        <location filename="../../position/log/LogExport.cpp" line="+30"/>
        <source>No temporary file could be made in its folder, so the file was written in place and holds only what was written before the error.</source>
        <translation>No se pudo crear un archivo temporal en su carpeta, así que el archivo se escribió directamente y solo contiene lo escrito antes del error.</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <location filename="../window/LogPane.cpp" line="+579"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>MqttClient</name>
    <message>
        <location filename="../../position/publish/MqttClient.cpp" line="+52"/>
        <source>the broker at %1:%2 did not answer within %3 seconds</source>
        <translation>el bróker en %1:%2 no respondió en %3 segundos</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>the host name %1 is not known: check the address in --publish</source>
        <translation>el nombre de host %1 es desconocido: revise la dirección en --publish</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not look up %1 (%2)</source>
        <translation>no se pudo resolver %1 (%2)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>could not make an MQTT client (%1)</source>
        <translation>no se pudo crear un cliente MQTT (%1)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>could not set up TLS (%1)</source>
        <translation>no se pudo configurar TLS (%1)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>could not connect to %1:%2</source>
        <translation>no se pudo conectar con %1:%2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the certificate of %1 did not verify against the system&apos;s certificate authorities or does not name that host: give the authority that signed it with --mqtt-ca, or check the host name in --publish</source>
        <translation>el certificado de %1 no se pudo verificar con las autoridades de certificación del sistema o no nombra ese host: indique con --mqtt-ca la autoridad que lo firmó, o revise el nombre de host en --publish</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the certificate of %1 did not verify against %2 or does not name that host: give the authority that signed it with --mqtt-ca, or check the host name in --publish</source>
        <translation>el certificado de %1 no se pudo verificar con %2 o no nombra ese host: indique con --mqtt-ca la autoridad que lo firmó, o revise el nombre de host en --publish</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the TLS connection to %1:%2 failed (%3): is it a TLS port?</source>
        <translation>la conexión TLS con %1:%2 falló (%3): ¿es un puerto TLS?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>could not reach %1:%2 (%3)</source>
        <translation>no se pudo llegar a %1:%2 (%3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the connection to %1:%2 was lost</source>
        <translation>se perdió la conexión con %1:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the broker at %1:%2 stopped answering</source>
        <translation>el bróker en %1:%2 dejó de responder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the connection to %1:%2 failed (%3)</source>
        <translation>la conexión con %1:%2 falló (%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the broker at %1 refused the connection (%2)</source>
        <translation>el bróker en %1 rechazó la conexión (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the broker at %1 wants a user name and password: write mqtt://USER@HOST and give --mqtt-password-file</source>
        <translation>el bróker en %1 pide un nombre de usuario y una contraseña: escriba mqtt://USER@HOST e indique --mqtt-password-file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the broker at %1 refused the user name %2 or its password: check them (--publish, --mqtt-password-file)</source>
        <translation>el bróker en %1 rechazó el nombre de usuario %2 o su contraseña: revíselos (--publish, --mqtt-password-file)</translation>
    </message>
</context>
<context>
    <name>NmeaFileWriter</name>
    <message>
        <location filename="../../position/share/NmeaFileWriter.cpp" line="+39"/>
        <source>Cannot write NMEA sentences to &quot;%1&quot;: %2.</source>
        <translation>No se pueden escribir frases NMEA en «%1»: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it is a folder. Give a file name</source>
        <translation>es una carpeta. Indique un nombre de archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is %1, and only a regular file is written. Give a regular file, or --serve-nmea for a program that reads the sentences as they come</source>
        <translation>es %1, y solo se escribe en un archivo normal. Indique un archivo normal, o --serve-nmea para un programa que lea las frases según llegan</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>. Choose a file in a folder you can write to</source>
        <translation>. Elija un archivo en una carpeta en la que pueda escribir</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Writing NMEA sentences to &quot;%1&quot; failed: %2.%3 No more sentences are written to it: free some space or choose another file.</source>
        <translation>Falló la escritura de frases NMEA en «%1»: %2.%3 Ya no se escriben más frases en él: libere espacio o elija otro archivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Its last line may be cut short.</source>
        <translation> Puede que su última línea esté cortada.</translation>
    </message>
</context>
<context>
    <name>NmeaServer</name>
    <message>
        <location filename="../../position/share/NmeaServer.cpp" line="+95"/>
        <source>Cannot serve NMEA on unix:%1: %2</source>
        <translation>No se puede servir NMEA en unix:%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the server has a socket file already (unix:%1). Give one unix: address only.</source>
        <translation>el servidor ya tiene un archivo de socket (unix:%1). Indique solo una dirección unix:.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>there is no group &quot;%1&quot; on this machine. Name one that &quot;getent group&quot; lists, or create it with groupadd.</source>
        <translation>en esta máquina no hay ningún grupo «%1». Nombre uno de los que lista &quot;getent group&quot;, o créelo con groupadd.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a socket file needs a path of 1 to %1 bytes, such as /run/quarlen-gps/nmea.sock.</source>
        <translation>un archivo de socket necesita una ruta de 1 a %1 bytes, como /run/quarlen-gps/nmea.sock.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>a file that is not a socket is there, and it is left alone. Choose another path, or move that file away.</source>
        <translation>ahí hay un archivo que no es un socket, y no se toca. Elija otra ruta, o mueva ese archivo a otro sitio.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>another program listens on it. Stop that program, or choose another path.</source>
        <translation>otro programa escucha en él. Detenga ese programa, o elija otra ruta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1. Choose another path.</source>
        <translation>%1. Elija otra ruta.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1. The folder %2 must exist and this user must be allowed to write in it (a service gets one with RuntimeDirectory=).</source>
        <translation>%1. La carpeta %2 debe existir y este usuario debe poder escribir en ella (un servicio obtiene una con RuntimeDirectory=).</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the socket cannot be given to group &quot;%1&quot; (%2). Run the program as a member of that group, or as root.</source>
        <translation>el archivo de socket no se puede entregar al grupo «%1» (%2). Ejecute el programa como miembro de ese grupo, o como root.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Cannot serve NMEA on %1: the port is in use by another program. Choose another port, or stop the program that uses it.</source>
        <translation>No se puede servir NMEA en %1: otro programa está usando el puerto. Elija otro puerto, o detenga el programa que lo usa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot serve NMEA on %1: this machine has no such address. Use 127.0.0.1 or one of this machine&apos;s addresses.</source>
        <translation>No se puede servir NMEA en %1: esta máquina no tiene esa dirección. Use 127.0.0.1 o una de las direcciones de esta máquina.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot serve NMEA on %1: ports below 1024 need administrator rights. Choose a port from 1024 up, such as 10110.</source>
        <translation>No se puede servir NMEA en %1: los puertos por debajo de 1024 necesitan permisos de administrador. Elija un puerto a partir de 1024, como 10110.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot serve NMEA on %1: %2.</source>
        <translation>No se puede servir NMEA en %1: %2.</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <location filename="../../modem/ports/OpenFailure.cpp" line="+53"/>
        <source>Another copy of this program holds it (process %1, &quot;quarlen-gps %2&quot;, which runs without a window): let it finish, or stop it with Ctrl-C in its terminal (or &quot;kill %1&quot;).</source>
        <translation>Otra copia de este programa lo tiene abierto (proceso %1, &quot;quarlen-gps %2&quot;, que funciona sin ventana): déjela terminar, o deténgala con Ctrl+C en su terminal (o con &quot;kill %1&quot;).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another copy of this program holds it (process %1): close that window first.</source>
        <translation>Otra copia de este programa lo tiene abierto (proceso %1): cierre primero esa ventana.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>This machine shows no serial devices at all: is the modem plugged in? &quot;quarlen-gps --list-ports&quot; says what to check.</source>
        <translation>Esta máquina no muestra ningún dispositivo serie: ¿está conectado el módem? &quot;quarlen-gps --list-ports&quot; dice qué comprobar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial devices on this machine: %1 and %L2 more; &quot;quarlen-gps --list-ports&quot; shows them all.</source>
        <translation>Dispositivos serie de esta máquina: %1 y %L2 más; &quot;quarlen-gps --list-ports&quot; los muestra todos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Serial devices on this machine: %1; &quot;quarlen-gps --list-ports&quot; shows them all.</source>
        <translation>Dispositivos serie de esta máquina: %1; &quot;quarlen-gps --list-ports&quot; los muestra todos.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Process %1</source>
        <translation>El proceso %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (process %2)</source>
        <translation>%1 (proceso %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This program has it open already (process %1): the control port and the data port must be two different devices.</source>
        <translation>Este programa ya lo tiene abierto (proceso %1): el puerto de control y el de datos deben ser dos dispositivos distintos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds it. Tell ModemManager to leave the modem alone: a udev rule setting ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; for the modem&apos;s vendor and product ids, or ENV{ID_MM_PORT_IGNORE}=&quot;1&quot; for its GPS ports only when ModemManager should keep its mobile data connection (see &quot;When it does not work&quot; in the README), or &quot;sudo systemctl stop ModemManager&quot; for now.</source>
        <translation>%1 lo tiene abierto. Indique a ModemManager que deje en paz el módem: una regla de udev que fije ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; para los identificadores de fabricante y producto del módem, o ENV{ID_MM_PORT_IGNORE}=&quot;1&quot; solo para sus puertos GPS si ModemManager debe conservar su conexión de datos móviles (vea &quot;When it does not work&quot; en el README), o &quot;sudo systemctl stop ModemManager&quot; por ahora.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, the braille display driver, holds it. Without a braille display, &quot;sudo systemctl stop brltty&quot; frees it (removing the brltty package does so for good).</source>
        <translation>%1, el controlador de líneas braille, lo tiene abierto. Sin una línea braille, &quot;sudo systemctl stop brltty&quot; lo libera (desinstalar el paquete brltty lo hace para siempre).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 holds it: close that program first (or end it with &quot;kill %2&quot;).</source>
        <translation>%1 lo tiene abierto: cierre primero ese programa (o termínelo con &quot;kill %2&quot;).</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>This is the modem&apos;s control port.</source>
        <translation>Es el puerto de control del módem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the modem&apos;s data port.</source>
        <translation>Es el puerto de datos del módem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system says: %1.</source>
        <translation>El sistema dice: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name the modem&apos;s serial device, for example /dev/ttyUSB2; &quot;quarlen-gps --list-ports&quot; lists them.</source>
        <translation>Indique el dispositivo serie del módem, por ejemplo /dev/ttyUSB2; &quot;quarlen-gps --list-ports&quot; los lista.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+90"/>
        <source>No device name was given.</source>
        <translation>No se indicó ningún nombre de dispositivo.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>The device does not exist: the modem may be unplugged, or the name may be wrong. </source>
        <translation>El dispositivo no existe: puede que el módem esté desconectado o que el nombre sea incorrecto. </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The device file exists, but no hardware answers behind it: the modem may be unplugged, or the name may be wrong. </source>
        <translation>El archivo de dispositivo existe, pero ningún hardware responde detrás: puede que el módem esté desconectado o que el nombre sea incorrecto. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>It is a folder, not a serial device.</source>
        <translation>Es una carpeta, no un dispositivo serie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>It is an ordinary file, not a serial device.</source>
        <translation>Es un archivo normal, no un dispositivo serie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a serial device.</source>
        <translation>No es un dispositivo serie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your user may not open this device. Add your user to the %1 group (%2), then log out and in again.</source>
        <translation>Su usuario no puede abrir este dispositivo. Añada su usuario al grupo %1 (%2) y después cierre la sesión y vuelva a entrar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It is in use.</source>
        <translation>Está en uso.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another program holds it: a modem manager, a braille display driver, a terminal or another copy of this program; %1 names it. Close that program and try again; &quot;Using a real modem&quot; in the README says how to keep ModemManager away from the modem.</source>
        <translation>Otro programa lo tiene abierto: un gestor de módems, un controlador de líneas braille, un terminal u otra copia de este programa; %1 lo nombra. Cierre ese programa y vuelva a intentarlo; &quot;Using a real modem&quot; en el README explica cómo mantener ModemManager lejos del módem.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>It is locked by a program that has ended.</source>
        <translation>Está bloqueado por un programa que ya terminó.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its lock file %1 was left behind, and this user may not remove it; %2 frees the device.</source>
        <translation>Su archivo de bloqueo %1 quedó atrás y este usuario no puede borrarlo; %2 libera el dispositivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;quarlen-gps --list-ports&quot; lists this machine&apos;s serial devices.</source>
        <translation>&quot;quarlen-gps --list-ports&quot; lista los dispositivos serie de esta máquina.</translation>
    </message>
</context>
<context>
    <name>Outbox</name>
    <message>
        <location filename="../../position/publish/Outbox.cpp" line="+64"/>
        <source>Could not make the folder %1 for the outbox: give another file with --outbox.</source>
        <translation>No se pudo crear la carpeta %1 para la bandeja de salida: indique otro archivo con --outbox.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The outbox %1 is not a regular file: give another with --outbox.</source>
        <translation>La bandeja de salida %1 no es un archivo normal: indique otro con --outbox.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Qt&apos;s SQLite driver is missing: install the package libqt6sql6-sqlite.</source>
        <translation>Falta el controlador SQLite de Qt: instale el paquete libqt6sql6-sqlite.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The outbox %1 is in use by another running quarlen-gps: give each one its own file with --outbox.</source>
        <translation>La bandeja de salida %1 la usa otro quarlen-gps en marcha: dé a cada uno su propio archivo con --outbox.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open the outbox %1 (%2): move the file away or give another with --outbox.</source>
        <translation>No se pudo abrir la bandeja de salida %1 (%2): mueva el archivo a otro sitio o indique otro con --outbox.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not write a point to the outbox %1 (%2): points are not kept until this is mended (a full disk?).</source>
        <translation>No se pudo escribir un punto en la bandeja de salida %1 (%2): no se guardan puntos hasta que esto se arregle (¿disco lleno?).</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Could not thin the full outbox %1 (%2).</source>
        <translation>No se pudo reducir la bandeja de salida llena %1 (%2).</translation>
    </message>
</context>
<context>
    <name>PasswordFile</name>
    <message>
        <location filename="../../position/publish/PasswordFile.cpp" line="+33"/>
        <source>Could not read the password file %1 (%2).</source>
        <translation>No se pudo leer el archivo de contraseña %1 (%2).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not read the password file %1.</source>
        <translation>No se pudo leer el archivo de contraseña %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The password file %1 is not a regular file.</source>
        <translation>El archivo de contraseña %1 no es un archivo normal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Others may read or change the password file %1 (mode %2): make it yours alone with &quot;chmod 600 %1&quot;.</source>
        <translation>Otros pueden leer o cambiar el archivo de contraseña %1 (modo %2): hágalo solo suyo con &quot;chmod 600 %1&quot;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password file %1 is empty: its first line is the password.</source>
        <translation>El archivo de contraseña %1 está vacío: su primera línea es la contraseña.</translation>
    </message>
</context>
<context>
    <name>PortCommands</name>
    <message>
        <location filename="../cli/PortCommands.cpp" line="+28"/>
        <source>Use:</source>
        <translation>Use:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Control port:</source>
        <translation>Puerto de control:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No port sent NMEA: the receiver is off, so the data port stays silent.</source>
        <translation>Ningún puerto envió NMEA: el receptor está apagado, así que el puerto de datos sigue en silencio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is most likely
one of the silent ports: %1. Try</source>
        <translation>Lo más probable es que sea
uno de los puertos en silencio: %1. Pruebe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lines that begin with &quot;nmea $&quot; mean it is the right one.</source>
        <translation>Las líneas que empiezan por &quot;nmea $&quot; indican que es el correcto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Data port:</source>
        <translation>Puerto de datos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No port answered &quot;ATI&quot;: the control port may be held by another program (see above).</source>
        <translation>Ningún puerto respondió a &quot;ATI&quot;: puede que otro programa tenga abierto el puerto de control (vea arriba).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No port answered AT commands or sent NMEA. Check that these are the modem&apos;s ports
(&quot;quarlen-gps --list-ports&quot;), and that no other program holds them.</source>
        <translation>Ningún puerto respondió a órdenes AT ni envió NMEA. Compruebe que son los puertos del módem
(&quot;quarlen-gps --list-ports&quot;) y que ningún otro programa los tiene abiertos.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>No USB serial devices found: there is nothing to probe.
A device that is not on USB is probed when named, for example</source>
        <translation>No se encontró ningún dispositivo serie USB: no hay nada que sondear.
Un dispositivo que no está en USB se sondea si se indica, por ejemplo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Probing 1 device one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA.
No GPS command is sent.</source>
        <translation>Sondeando 1 dispositivo: se le envía &quot;ATI&quot; y luego se escucha si llega NMEA.
No se envía ninguna orden GPS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probing %L1 devices one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA.
No GPS command is sent.</source>
        <translation>Sondeando %L1 dispositivos de uno en uno: a cada uno se le envía &quot;ATI&quot; y luego se escucha si llega NMEA.
No se envía ninguna orden GPS.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>A skipped device is probed when named, for example</source>
        <translation>Un dispositivo omitido se sondea si se indica, por ejemplo</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../../modem/ports/PortList.cpp" line="+134"/>
        <source>USB device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, 1 serial port:</source>
        <translation>, 1 puerto serie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %L1 serial ports:</source>
        <translation>, %L1 puertos serie:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>USB interface %1</source>
        <translation>interfaz USB %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+43"/>
        <source>not on USB</source>
        <translation>no está en USB</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>port type %1</source>
        <translation>tipo de puerto %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>driver %1</source>
        <translation>controlador %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>a USB serial adapter or board with a single interface</source>
        <translation>un adaptador serie USB o una placa con una sola interfaz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a CDC ACM device that does not take AT commands (a board or a printer, most likely)</source>
        <translation>un dispositivo CDC ACM que no acepta órdenes AT (seguramente una placa o una impresora)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its USB interface does not say what it is</source>
        <translation>su interfaz USB no dice qué es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its USB interface is of a kind modems do not use</source>
        <translation>su interfaz USB es de un tipo que los módems no usan</translation>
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
        <translation>Si hay un módem conectado:
  - revise el cable y pruebe otra toma USB;
  - ejecute &quot;sudo dmesg&quot; justo después de conectarlo y busque líneas que nombren
    ttyUSB, ttyACM o ttyHS;
  - si no hay ninguna: puede que falte su controlador (&quot;lsmod&quot; debería mostrar option,
    qcserial, cdc_acm o hso), o el módem aparece primero como un CD-ROM
    y necesita usb-modeswitch para convertirse en módem.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No serial devices found.</source>
        <translation>No se encontró ningún dispositivo serie.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&quot;quarlen-gps --probe-ports&quot; finds which of them is the modem&apos;s control port and which its data port.</source>
        <translation>&quot;quarlen-gps --probe-ports&quot; averigua cuál de ellos es el puerto de control del módem y cuál su puerto de datos.</translation>
    </message>
</context>
<context>
    <name>PortProbe</name>
    <message>
        <location filename="../../modem/ports/PortProbe.cpp" line="+207"/>
        <source>answers AT commands: </source>
        <translation>responde a órdenes AT: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sends NMEA: the receiver is on</source>
        <translation>envía NMEA: el receptor está encendido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>silent (%L1 bytes that were neither an AT answer nor NMEA)</source>
        <translation>en silencio (%L1 bytes que no eran ni una respuesta AT ni NMEA)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>silent</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>skipped, not opened: </source>
        <translation>omitido, no abierto: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>went away while probed (%1)</source>
        <translation>desapareció durante el sondeo (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>could not open it.</source>
        <translation>no se pudo abrir.</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <location filename="../../modem/ports/PortSettings.cpp" line="+45"/>
        <source>The modem ports are set for now, but could not be remembered for the next start: %1 is not a regular file.
Remove it or put a regular file there.</source>
        <translation>Los puertos del módem valen por ahora, pero no se pudieron recordar para el próximo inicio: %1 no es un archivo normal.
Bórrelo o ponga ahí un archivo normal.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The modem ports are set for now, but could not be remembered for the next start: %1 could not be written.
Check that the folder %2 exists and that your user may write to it.</source>
        <translation>Los puertos del módem valen por ahora, pero no se pudieron recordar para el próximo inicio: no se pudo escribir %1.
Compruebe que la carpeta %2 existe y que su usuario puede escribir en ella.</translation>
    </message>
</context>
<context>
    <name>PortsDialog</name>
    <message>
        <location filename="../window/PortsDialog.cpp" line="+39"/>
        <location line="+27"/>
        <source>interface %1</source>
        <translation>interfaz %1</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>not on USB</source>
        <translation>no está en USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, not on USB</source>
        <translation>, no está en USB</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>driver %1</source>
        <translation>controlador %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modem ports</source>
        <translation>Puertos del módem</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sends &quot;ATI&quot; to the two ports named here and to each USB port that can be a modem&apos;s, one at a time, and listens for NMEA. Other USB serial devices (adapters, boards, printers) are not opened unless named. No GPS command is sent.</source>
        <translation>Envía &quot;ATI&quot; a los dos puertos indicados aquí y a cada puerto USB que pueda ser de un módem, de uno en uno, y escucha si llega NMEA. Los demás dispositivos serie USB (adaptadores, placas, impresoras) no se abren salvo que se indiquen. No se envía ninguna orden GPS.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not sure which is which? Find asks each port: the control port answers AT commands, the data port sends NMEA while the receiver is on.</source>
        <translation>¿No sabe cuál es cuál? «Buscar» pregunta a cada puerto: el puerto de control responde a órdenes AT y el de datos envía NMEA mientras el receptor está encendido.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Control port (AT commands):</source>
        <translation>Puerto de &amp;control (órdenes AT):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Data port (NMEA):</source>
        <translation>Puerto de &amp;datos (NMEA):</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Control port</source>
        <translation>Puerto de control</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data port</source>
        <translation>Puerto de datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The control port and the data port must be two different devices: both name %1.</source>
        <translation>El puerto de control y el de datos deben ser dos dispositivos distintos: ambos nombran %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>There is nothing to ask: no USB serial device is plugged in and no port is named above. Plug in the modem, then open this dialog again.

</source>
        <translation>No hay nada que preguntar: no hay ningún dispositivo serie USB conectado y no se indica ningún puerto arriba. Conecte el módem y vuelva a abrir este diálogo.

</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Asking %1 one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA. No GPS command is sent.</source>
        <translation>Preguntando a %1 de uno en uno: a cada uno se le envía &quot;ATI&quot; y luego se escucha si llega NMEA. No se envía ninguna orden GPS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 device</source>
        <translation>1 dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 devices</source>
        <translation>%1 dispositivos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not asked: this window holds it, left open after a failed Start. Press OK and click Start to use it; a port whose name you change here is closed first.</source>
        <translation>no preguntado: esta ventana lo tiene abierto desde un inicio fallido. Pulse Aceptar y haga clic en Iniciar para usarlo; un puerto cuyo nombre cambie aquí se cierra antes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>. To ask it anyway, type its name as a port above and press Find.</source>
        <translation>. Para preguntarle de todos modos, escriba su nombre arriba como puerto y pulse «Buscar».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Found both ports and filled them in: press OK to use them.</source>
        <translation>Se encontraron ambos puertos y se rellenaron: pulse Aceptar para usarlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found the control port and filled it in. No port sent NMEA: the receiver is off, so the data port stays silent.</source>
        <translation>Se encontró el puerto de control y se rellenó. Ningún puerto envió NMEA: el receptor está apagado, así que el puerto de datos sigue en silencio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is most likely one of the silent ports: %1. Choose one, press OK and click Start: NMEA in the data log means it is the right one.</source>
        <translation> Lo más probable es que sea uno de los puertos en silencio: %1. Elija uno, pulse Aceptar y haga clic en Iniciar: si aparece NMEA en el registro de datos, es el correcto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Found the data port and filled it in. No port answered &quot;ATI&quot;: the control port may be held by another program (see above).</source>
        <translation>Se encontró el puerto de datos y se rellenó. Ningún puerto respondió a &quot;ATI&quot;: puede que otro programa tenga abierto el puerto de control (vea arriba).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No port answered AT commands or sent NMEA. Check that the modem is plugged in and that no other program holds its ports.</source>
        <translation>Ningún puerto respondió a órdenes AT ni envió NMEA. Compruebe que el módem está conectado y que ningún otro programa tiene abiertos sus puertos.</translation>
    </message>
</context>
<context>
    <name>PositionActions</name>
    <message>
        <location filename="../window/PositionActions.cpp" line="+33"/>
        <source>Open in map</source>
        <translation>Abrir en el mapa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No web browser opened the map. Its address is on the clipboard: paste it into a browser.

%1</source>
        <translation>Ningún navegador web abrió el mapa. Su dirección está en el portapapeles: péguela en un navegador.

%1</translation>
    </message>
</context>
<context>
    <name>PositionMenu</name>
    <message>
        <location filename="../window/PositionMenu.cpp" line="+15"/>
        <source>Copy position</source>
        <translation>Copiar posición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as NMEA</source>
        <translation>Copiar como NMEA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in map</source>
        <translation>Abrir en el mapa</translation>
    </message>
</context>
<context>
    <name>PositionPanel</name>
    <message>
        <location filename="../window/PositionPanel.cpp" line="+38"/>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Age:</source>
        <translation>Antigüedad:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites:</source>
        <translation>Satélites:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accuracy:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude:</source>
        <translation>Altitud:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copy position</source>
        <translation>Copiar posición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the position in decimal degrees on the clipboard</source>
        <translation>Pone la posición en grados decimales en el portapapeles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in map</source>
        <translation>Abrir en el mapa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the position on OpenStreetMap in the web browser</source>
        <translation>Muestra la posición en OpenStreetMap en el navegador web</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>The receiver says it used %L1 satellites for this fix (the count in its GGA sentence).</source>
        <translation>El receptor dice que usó %L1 satélites para esta posición (el número de su frase GGA).</translation>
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
        <translation>Sin posición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fix</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+79"/>
        <source>, differential</source>
        <translation>, diferencial</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+89"/>
        <source>%L1 used of %L2 in view</source>
        <translation>%L1 usados, %L2 visibles</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+96"/>
        <source>±%1 m, from the receiver</source>
        <translation>±%1 m, del receptor</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+98"/>
        <source>±%1 m, estimate</source>
        <translation>±%1 m, estimación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The receiver&apos;s own estimate of its error (one standard deviation), from its GST sentence.</source>
        <translation>La estimación del propio receptor de su error (una desviación típica), de su frase GST.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A rough estimate: HDOP %1 × %2 m. The receiver sent no error of its own (GST).</source>
        <translation>Una estimación aproximada: HDOP %1 × %2 m. El receptor no envió un error propio (GST).</translation>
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
        <translation>, rumbo %1°</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%L1 s ago</source>
        <translation>hace %L1 s</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+164"/>
        <source>%L1 min %L2 s ago</source>
        <translation>hace %L1 min %L2 s</translation>
    </message>
</context>
<context>
    <name>PublishAddress</name>
    <message>
        <location filename="../../position/publish/PublishAddress.cpp" line="+42"/>
        <source>for example mqtt://localhost/owntracks/anna/van or mqtts://anna@broker.example:8883</source>
        <translation>por ejemplo mqtt://localhost/owntracks/anna/van o mqtts://anna@broker.example:8883</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not an MQTT address: write mqtt://HOST/TOPIC or mqtts://HOST/TOPIC, %2.</source>
        <translation>«%1» no es una dirección MQTT: escriba mqtt://HOST/TOPIC o mqtts://HOST/TOPIC, %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address in --publish holds a password, which other users could read in the list of processes: put the password in a file that only you may read and give it with --mqtt-password-file.</source>
        <translation>La dirección de --publish contiene una contraseña, que otros usuarios podrían leer en la lista de procesos: ponga la contraseña en un archivo que solo usted pueda leer e indíquelo con --mqtt-password-file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot;: an MQTT address has no &quot;?&quot; or &quot;#&quot; part; a topic may not hold them.</source>
        <translation>«%1»: una dirección MQTT no tiene parte &quot;?&quot; ni &quot;#&quot;; un tema no puede contenerlos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; names no broker: write the host after mqtt://, %2.</source>
        <translation>«%1» no nombra ningún bróker: escriba el host tras mqtt://, %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot;: the port must be from 1 to 65535.</source>
        <translation>«%1»: el puerto debe ser de 1 a 65535.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&quot;%1&quot; is not a topic to publish to: it may not hold + or #.</source>
        <translation>«%1» no es un tema en el que publicar: no puede contener + ni #.</translation>
    </message>
</context>
<context>
    <name>Publisher</name>
    <message>
        <location filename="../../position/publish/Publisher.cpp" line="+38"/>
        <source>Connected to the broker at %1:%2; points waiting in the outbox: %3.</source>
        <translation>Conectado al bróker en %1:%2; puntos en espera en la bandeja de salida: %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Not connected to the broker: %1. Fixes wait in the outbox and go when it is back.</source>
        <translation>Sin conexión con el bróker: %1. Las posiciones esperan en la bandeja de salida y salen cuando vuelva.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publishing: %1. Trying again each minute; fixes wait in the outbox.</source>
        <translation>Publicación: %1. Se reintenta cada minuto; las posiciones esperan en la bandeja de salida.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The outbox is full (--outbox-limit %1): every second one of its oldest points was dropped, %2 in all; %3 points wait.</source>
        <translation>La bandeja de salida está llena (--outbox-limit %1): se descartó uno de cada dos de sus puntos más antiguos, %2 en total; esperan %3 puntos.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>A password needs a user name: write it in the address, mqtt://USER@%1.</source>
        <translation>Una contraseña necesita un nombre de usuario: escríbalo en la dirección, mqtt://USER@%1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The password would go unencrypted to %1: use mqtts:// (TLS), or say --mqtt-insecure when the network between is yours.</source>
        <translation>La contraseña iría sin cifrar a %1: use mqtts:// (TLS), o indique --mqtt-insecure si la red intermedia es suya.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--mqtt-ca has no use with mqtt://: write mqtts:// for TLS.</source>
        <translation>--mqtt-ca no sirve con mqtt://: escriba mqtts:// para TLS.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not read the certificate authority file %1 (--mqtt-ca).</source>
        <translation>No se pudo leer el archivo de la autoridad de certificación %1 (--mqtt-ca).</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Every point that waited has reached the broker (%1 of them).</source>
        <translation>Todos los puntos que esperaban han llegado al bróker (%1 en total).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Publishing to %1: connected; points waiting in the outbox: %2.</source>
        <translation>Publicando en %1: conectado; puntos en espera en la bandeja de salida: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Publishing to %1: connecting; points waiting in the outbox: %2.</source>
        <translation>Publicando en %1: conectando; puntos en espera en la bandeja de salida: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Publishing to %1: not connected, %2; points waiting in the outbox: %3.</source>
        <translation>Publicando en %1: sin conexión, %2; puntos en espera en la bandeja de salida: %3.</translation>
    </message>
</context>
<context>
    <name>ReceiverCommand</name>
    <message>
        <location filename="../cli/ReceiverCommand.cpp" line="+52"/>
        <source>The modem answered OK: the receiver is on.</source>
        <translation>El módem respondió OK: el receptor está encendido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The modem answered OK: the receiver is off.</source>
        <translation>El módem respondió OK: el receptor está apagado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The modem answered %1 to &quot;%2&quot;: the receiver may not be on. Run with --verbose to see the dialogue.</source>
        <translation>El módem respondió %1 a &quot;%2&quot;: puede que el receptor no esté encendido. Ejecute con --verbose para ver el diálogo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem answered %1 to &quot;%2&quot;: the receiver may not be off. Run with --verbose to see the dialogue.</source>
        <translation>El módem respondió %1 a &quot;%2&quot;: puede que el receptor no esté apagado. Ejecute con --verbose para ver el diálogo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The modem did not answer &quot;%1&quot; within %L2 seconds on %3: is it the control port? &quot;quarlen-gps --probe-ports&quot; finds it.</source>
        <translation>El módem no respondió a &quot;%1&quot; en %L2 segundos en %3: ¿es el puerto de control? &quot;quarlen-gps --probe-ports&quot; lo encuentra.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The modem on %1 takes no bytes: &quot;%2&quot; did not reach it, and the receiver may not be on. Unplug the modem and plug it in again.</source>
        <translation>El módem de %1 no acepta bytes: &quot;%2&quot; no le llegó y puede que el receptor no esté encendido. Desconecte el módem y vuelva a conectarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The modem on %1 takes no bytes: &quot;%2&quot; did not reach it, and the receiver may not be off. Unplug the modem and plug it in again.</source>
        <translation>El módem de %1 no acepta bytes: &quot;%2&quot; no le llegó y puede que el receptor no esté apagado. Desconecte el módem y vuelva a conectarlo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The modem&apos;s control port (%1) went away: the device was unplugged or stopped answering.</source>
        <translation>El puerto de control del módem (%1) desapareció: el dispositivo se desconectó o dejó de responder.</translation>
    </message>
</context>
<context>
    <name>ServeAddress</name>
    <message>
        <location filename="../../position/share/ServeAddress.cpp" line="+10"/>
        <source>for example 10110, 127.0.0.1:10110 or [::1]:10110</source>
        <translation>por ejemplo 10110, 127.0.0.1:10110 o [::1]:10110</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not an address and port: write an IPv6 address in brackets followed by a colon and the port, for example [::1]:10110.</source>
        <translation>«%1» no es una dirección y un puerto: escriba una dirección IPv6 entre corchetes seguida de dos puntos y el puerto, por ejemplo [::1]:10110.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&quot;%1&quot; is not an address and port: write an IPv6 address in brackets, for example [::1]:10110.</source>
        <translation>«%1» no es una dirección y un puerto: escriba una dirección IPv6 entre corchetes, por ejemplo [::1]:10110.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; is not a port number. Give a port from 1 to 65535, %2.</source>
        <translation>«%1» no es un número de puerto. Indique un puerto de 1 a 65535, %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not an IP address. Give one of this machine&apos;s addresses, %2.</source>
        <translation>«%1» no es una dirección IP. Indique una de las direcciones de esta máquina, %2.</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <location filename="../../position/share/Sharing.cpp" line="+107"/>
        <source>The receiver&apos;s time went from %1 to %2: the track starts a new segment.</source>
        <translation>La hora del receptor pasó de %1 a %2: la pista empieza un segmento nuevo.</translation>
    </message>
</context>
<context>
    <name>SharingLine</name>
    <message>
        <location filename="../window/SharingLine.cpp" line="+38"/>
        <source>1 client</source>
        <translation>1 cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 clients</source>
        <translation>%1 clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Serving NMEA on %1 to %2</source>
        <translation>Sirviendo NMEA en %1 a %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 sentence</source>
        <translation>1 frase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sentences</source>
        <translation>%1 frases</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>publishing to %1: %2</source>
        <translation>publicando en %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 point waiting</source>
        <translation>1 punto en espera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points waiting</source>
        <translation>%1 puntos en espera</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>GPX track: %1</source>
        <translation>Pista GPX: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>NMEA file: %1</source>
        <translation>Archivo NMEA: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Outbox: %1</source>
        <translation>Bandeja de salida: %1</translation>
    </message>
</context>
<context>
    <name>SignalBars</name>
    <message>
        <location filename="../window/SignalBars.cpp" line="+21"/>
        <source>Signal bars</source>
        <translation>Barras de señal</translation>
    </message>
</context>
<context>
    <name>SkyForm</name>
    <message>
        <location filename="../window/SkyForm.cpp" line="+45"/>
        <source>not tracked</source>
        <translation>sin seguimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>weak (below 20 dB-Hz)</source>
        <translation>débil (menos de 20 dB-Hz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fair (20–35)</source>
        <translation>media (20–35)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>strong (above 35)</source>
        <translation>fuerte (más de 35)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled: used in the fix, hollow: not used</source>
        <translation>relleno: usado en la posición, vacío: no usado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Position not known yet: %1</source>
        <translation>Posición aún desconocida: %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PRN</source>
        <translation>PRN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Azimuth</source>
        <translation>Acimut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Satellites in view</source>
        <translation>Satélites visibles</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <location line="+247"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Waiting for the receiver to report satellites.</source>
        <translation>Esperando a que el receptor informe de satélites.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No satellites: start a session to see them.</source>
        <translation>Sin satélites: inicie una sesión para verlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 satellites in view, %2 used</source>
        <translation>%1 satélites visibles, %2 usados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best signal %1 dB-Hz</source>
        <translation>mejor señal %1 dB-Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>average of used %1 dB-Hz</source>
        <translation>media de los usados %1 dB-Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D fix</source>
        <translation>posición 3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2D fix</source>
        <translation>posición 2D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no fix</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>last seen %1:%2 ago</source>
        <translation>visto por última vez hace %1:%2</translation>
    </message>
</context>
<context>
    <name>SkyHistory</name>
    <message>
        <location filename="../window/SkyHistory.cpp" line="+116"/>
        <source>Satellite history</source>
        <translation>Historial de satélites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session so far: satellites in view and used, the average signal of the used ones, and the fix, against the time since the session began (minutes:seconds)</source>
        <translation>La sesión hasta ahora: satélites visibles y usados, la señal media de los usados y la posición, frente al tiempo desde el inicio de la sesión (minutos:segundos)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Last %1 seconds: now %2 in view, %3 used, %4</source>
        <translation>Últimos %1 segundos: ahora %2 visibles, %3 usados, %4</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>no fix</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fix</source>
        <translation>posición</translation>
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
        <translation>diferencial</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>first fix: %1</source>
        <translation>primera posición: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>in view (0–%1)</source>
        <translation>visibles (0–%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>used</source>
        <translation>usados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>average signal of used (0–%1 dB-Hz)</source>
        <translation>señal media de los usados (0–%1 dB-Hz)</translation>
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
        <translation>E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sky plot</source>
        <translation>Vista del cielo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No satellites reported</source>
        <translation>Ningún satélite informado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 satellites in view, %2 used</source>
        <translation>%1 satélites visibles, %2 usados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, strongest %1 dB-Hz</source>
        <translation>, la más fuerte %1 dB-Hz</translation>
    </message>
</context>
<context>
    <name>StatusWords</name>
    <message>
        <location filename="../../modem/session/StatusWords.cpp" line="+59"/>
        <source>Searching %1</source>
        <translation>Buscando desde hace %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>waiting for data</source>
        <translation>esperando datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+21"/>
        <source>%1 satellite in view</source>
        <translation>%1 satélite visible</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>%1 satellites in view</source>
        <translation>%1 satélites visibles</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>best signal %1 dB-Hz</source>
        <translation>mejor señal %1 dB-Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The data port has been silent since %1</source>
        <translation>El puerto de datos está en silencio desde hace %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No answer and no NMEA from the ports for %1</source>
        <translation>Ni respuesta ni NMEA de los puertos desde hace %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No NMEA from the data port for %1</source>
        <translation>Ningún NMEA del puerto de datos desde hace %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, none heard</source>
        <translation>%1, ninguno se oye</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, best %2 dB-Hz</source>
        <translation>%1, la mejor %2 dB-Hz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>searching %1</source>
        <translation>buscando desde hace %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No satellites in view for %1 (%2): the antenna has no view of the sky; go outside or near a window</source>
        <translation>Ningún satélite visible desde hace %1 (%2): la antena no ve el cielo; salga al exterior o acérquese a una ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2 (%3; %4): a fix needs about %5 dB-Hz; go outside or near a window</source>
        <translation>%1 desde hace %2 (%3; %4): una posición necesita unos %5 dB-Hz; salga al exterior o acérquese a una ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No signals</source>
        <translation>Sin señales</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Signals too weak</source>
        <translation>Señales demasiado débiles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 for %2 (%3; %4): a fix needs 4 at %5 dB-Hz or more; go where more of the sky is open</source>
        <translation>%1 desde hace %2 (%3; %4): una posición necesita 4 con %5 dB-Hz o más; vaya donde se vea más cielo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 usable signal</source>
        <translation>Solo %1 señal utilizable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only %1 usable signals</source>
        <translation>Solo %1 señales utilizables</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 usable signal</source>
        <translation>%1 señal utilizable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 usable signals</source>
        <translation>%1 señales utilizables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 used</source>
        <translation>%1, %2 usadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Collecting orbit data for %1 (%2; %3): a cold start can take up to 15 minutes</source>
        <translation>Recogiendo datos de órbita desde hace %1 (%2; %3): un arranque en frío puede tardar hasta 15 minutos</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>tracking %1</source>
        <translation>siguiendo desde hace %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fix lost for %1 (%2): %3</source>
        <translation>Posición perdida desde hace %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>something blocks the view of the sky (indoors, a tunnel, tall buildings)</source>
        <translation>algo tapa la vista del cielo (un interior, un túnel, edificios altos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waiting for the receiver to fix again</source>
        <translation>esperando a que el receptor vuelva a tener posición</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the control port did not answer and no NMEA came</source>
        <translation>el puerto de control no respondió y no llegó NMEA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no NMEA came from the data port</source>
        <translation>no llegó NMEA del puerto de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data port had fallen silent</source>
        <translation>el puerto de datos se había quedado en silencio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the modem had answered %1 to AT_OGPS=1</source>
        <translation>el módem había respondido %1 a AT_OGPS=1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no satellites were in view</source>
        <translation>no había satélites visibles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no signal was heard</source>
        <translation>no se oía ninguna señal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the signals were too weak (best %1 dB-Hz)</source>
        <translation>las señales eran demasiado débiles (la mejor %1 dB-Hz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>only %1 signal was usable</source>
        <translation>solo %1 señal era utilizable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only %1 signals were usable</source>
        <translation>solo %1 señales eran utilizables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the receiver was still collecting orbit data</source>
        <translation>el receptor aún recogía datos de órbita</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 satellite</source>
        <translation>%1 satélite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 satellites</source>
        <translation>%1 satélites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HDOP %1</source>
        <translation>HDOP %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The modem answered %1 to AT_OGPS=1</source>
        <translation>El módem respondió %1 a AT_OGPS=1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fix after %1</source>
        <translation>Posición tras %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation>Posición</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracking %1</source>
        <translation>Siguiendo desde hace %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last fix %1 ago</source>
        <translation>última posición hace %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tracked for %1</source>
        <translation>Seguido durante %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped after %1 without a fix</source>
        <translation>Detenido tras %1 sin posición</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>The data port went away</source>
        <translation>El puerto de datos desapareció</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>The control port went away</source>
        <translation>El puerto de control desapareció</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>waiting for the modem to come back, %1 left</source>
        <translation>esperando a que vuelva el módem, quedan %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../window/GPSUnit.ui"/>
        <source>Get Modem Capabilities</source>
        <translation>Consultar las capacidades del módem</translation>
    </message>
    <message>
        <location/>
        <source>Get Modem Information</source>
        <translation>Consultar la información del módem</translation>
    </message>
    <message>
        <location/>
        <source>Export NMEA data to file</source>
        <translation>Exportar los datos NMEA a un archivo</translation>
    </message>
    <message>
        <location/>
        <source>Clear the debug log</source>
        <translation>Vaciar el registro de depuración</translation>
    </message>
    <message>
        <location/>
        <source>Modem ports</source>
        <translation>Puertos del módem</translation>
    </message>
    <message>
        <location/>
        <source>Keep the receiver on after the first fix</source>
        <translation>Mantener el receptor encendido tras la primera posición</translation>
    </message>
    <message>
        <location/>
        <source>Satellites</source>
        <translation>Satélites</translation>
    </message>
    <message>
        <location/>
        <source>Standalone GPS</source>
        <translation>GPS autónomo</translation>
    </message>
    <message>
        <location/>
        <source>Assisted GPS</source>
        <translation>GPS asistido</translation>
    </message>
    <message>
        <location/>
        <source>  Settings  </source>
        <translation>  Ajustes  </translation>
    </message>
    <message>
        <location/>
        <source>SUPL server</source>
        <translation>Serv. SUPL</translation>
    </message>
    <message>
        <location/>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <location/>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location/>
        <source>  GPS data  </source>
        <translation>  Datos GPS  </translation>
    </message>
    <message>
        <location/>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <location/>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location/>
        <source>Altitude</source>
        <translation>Altitud</translation>
    </message>
    <message>
        <location filename="../window/GPSUnit.cpp" line="+47"/>
        <source>Save file as</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save NMEA sentences…</source>
        <translation>Guardar las frases NMEA…</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+171"/>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save NMEA sentences</source>
        <translation>Guardar las frases NMEA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NMEA files (*.nmea)</source>
        <translation>Archivos NMEA (*.nmea)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saved 1 line to %1</source>
        <translation>Guardada 1 línea en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %L1 lines to %2</source>
        <translation>Guardadas %L1 líneas en %2</translation>
    </message>
</context>
<context>
    <name>TerminalStatus</name>
    <message>
        <location filename="../cli/TerminalStatus.cpp" line="+15"/>
        <source>: see the dialogue above</source>
        <translation>: vea el diálogo de arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>: run with --verbose to see the dialogue</source>
        <translation>: ejecute con --verbose para ver el diálogo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: reconnect the modem, then run the command again</source>
        <translation>: vuelva a conectar el módem y ejecute la orden de nuevo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: find them with --probe-ports, then name them with --control-port and --data-port</source>
        <translation>: encuéntrelos con --probe-ports e indíquelos después con --control-port y --data-port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: wrong port, or are the two swapped? Find them with --probe-ports</source>
        <translation>: ¿puerto equivocado, o están intercambiados? Encuéntrelos con --probe-ports</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>; if --assisted does not shorten it, check --apn and --supl-server</source>
        <translation>; si --assisted no lo acorta, revise --apn y --supl-server</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; --assisted shortens it</source>
        <translation>; --assisted lo acorta</translation>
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
        <translation>El módem desapareció; se esperan hasta %L1 segundos a que vuelva (--reconnect-wait).</translation>
    </message>
    <message>
        <source>The modem is back: tracking goes on.</source>
        <translation type="vanished">El módem ha vuelto: el seguimiento continúa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The modem is back; its receiver is being switched on again.</source>
        <translation>El módem ha vuelto; se vuelve a encender su receptor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>NMEA comes in again from the modem: tracking goes on.</source>
        <translation>Vuelve a llegar NMEA del módem: el seguimiento continúa.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Serving NMEA on %1.</source>
        <translation>Sirviendo NMEA en %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Publishing every fix to %1 as OwnTracks JSON; points waiting in the outbox %2: %3.</source>
        <translation>Publicando cada posición en %1 como JSON de OwnTracks; puntos en espera en la bandeja de salida %2: %3.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Could not write the fix to standard output: %1.</source>
        <translation>No se pudo escribir la posición en la salida estándar: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standard output is not read: a fix was dropped.</source>
        <translation>Nadie lee la salida estándar: se descartó una posición.</translation>
    </message>
</context>
<context>
    <name>WindowProgram</name>
    <message>
        <location filename="../window/WindowProgram.cpp" line="+33"/>
        <source>serving NMEA on %1.</source>
        <translation>sirviendo NMEA en %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Publishing every fix to %1 as OwnTracks JSON; points waiting in the outbox %2: %3.</source>
        <translation>Publicando cada posición en %1 como JSON de OwnTracks; puntos en espera en la bandeja de salida %2: %3.</translation>
    </message>
</context>
<context>
    <name>WindowStatus</name>
    <message>
        <location filename="../window/WindowStatus.cpp" line="+15"/>
        <source>: see the debug log</source>
        <translation>: vea el registro de depuración</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>: reconnect the modem, then press Start</source>
        <translation>: vuelva a conectar el módem y pulse Iniciar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (until %1); Stop gives up</source>
        <translation> (hasta %1); Detener se rinde</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>: swapped or wrong? Press Stop, then use the Modem ports button</source>
        <translation>: ¿intercambiados o equivocados? Pulse Detener y use el botón «Puertos del módem»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: wrong port, or are the two swapped? Press Stop, then use the Modem ports button</source>
        <translation>: ¿puerto equivocado, o están intercambiados? Pulse Detener y use el botón «Puertos del módem»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: if the modem was reset, press Stop, then Start</source>
        <translation>: si el módem se reinició, pulse Detener y después Iniciar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; if Assisted GPS does not shorten it, check the APN and the SUPL server</source>
        <translation>; si el GPS asistido no lo acorta, revise el APN y el servidor SUPL</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; Assisted GPS shortens it</source>
        <translation>; el GPS asistido lo acorta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; choose the modem&apos;s ports with the Modem ports button</source>
        <translation>; elija los puertos del módem con el botón «Puertos del módem»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>; Assisted GPS shortens the next search</source>
        <translation>; el GPS asistido acorta la próxima búsqueda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> · the GPS data fields show $GP fixes only</source>
        <translation> · los campos «Datos GPS» solo muestran posiciones $GP</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.cpp" line="+59"/>
        <source>there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open.</source>
        <translation>aquí no hay pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas), así que la ventana no puede abrirse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Without a window, &quot;%1 --locate&quot; prints one fix and &quot;%1 --track&quot; follows the position; &quot;%1 --help&quot; lists their options.</source>
        <translation>Sin ventana, &quot;%1 --locate&quot; imprime una posición y &quot;%1 --track&quot; sigue la posición; &quot;%1 --help&quot; lista sus opciones.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For the window, run it from a desktop session, or with &quot;ssh -X&quot;.</source>
        <translation>Para la ventana, ejecútelo desde una sesión de escritorio o con &quot;ssh -X&quot;.</translation>
    </message>
</context>
</TS>
