<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LogPane</name>
    <message>
        <location filename="../window/LogPane.cpp" line="+573"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortsDialog</name>
    <message>
        <location filename="../window/PortsDialog.cpp" line="+38"/>
        <location line="+24"/>
        <source>interface %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-20"/>
        <source>not on USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, not on USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>driver %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modem ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sends &quot;ATI&quot; to the two ports named here and to each USB port that can be a modem&apos;s, one at a time, and listens for NMEA. Other USB serial devices (adapters, boards, printers) are not opened unless named. No GPS command is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not sure which is which? Find asks each port: the control port answers AT commands, the data port sends NMEA while the receiver is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Control port (AT commands):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Data port (NMEA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Control port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Data port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The control port and the data port must be two different devices: both name %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is nothing to ask: no USB serial device is plugged in and no port is named above. Plug in the modem, then open this dialog again.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asking %1 one at a time: each is sent &quot;ATI&quot;, then listened to for NMEA. No GPS command is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>not asked: this window holds it, left open after a failed Start. Press OK and click Start to use it; a port whose name you change here is closed first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>. To ask it anyway, type its name as a port above and press Find.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Found both ports and filled them in: press OK to use them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Found the control port and filled it in. No port sent NMEA: the receiver is off, so the data port stays silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source> It is most likely one of the silent ports: %1. Choose one, press OK and click Start: NMEA in the data log means it is the right one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Found the data port and filled it in. No port answered &quot;ATI&quot;: the control port may be held by another program (see above).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No port answered AT commands or sent NMEA. Check that the modem is plugged in and that no other program holds its ports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PositionMenu</name>
    <message>
        <location filename="../window/PositionMenu.cpp" line="+14"/>
        <source>Copy position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy as NMEA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open in map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../window/PositionActions.cpp" line="+30"/>
        <source>Open in map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No web browser opened the map. Its address is on the clipboard: paste it into a browser.

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../window/GPSUnit.ui"/>
        <source>Get Modem Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Get Modem Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Export NMEA data to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Clear the debug log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Modem ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Keep the receiver on after the first fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Standalone GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Assisted GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>  Settings  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>SUPL server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>APN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>  GPS data  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location/>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../window/GPSUnit.cpp" line="+42"/>
        <source>Save file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save NMEA sentences…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+135"/>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Save NMEA sentences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NMEA files (*.nmea)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Saved 1 line to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved %L1 lines to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../main.cpp" line="+57"/>
        <source>there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window cannot open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a window, &quot;%1 --locate&quot; prints one fix and &quot;%1 --track&quot; follows the position; &quot;%1 --help&quot; lists their options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For the window, run it from a desktop session, or with &quot;ssh -X&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
