<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>halyard::CConsoleDlg</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
</TS>
