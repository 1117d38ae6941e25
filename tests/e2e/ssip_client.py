#!/usr/bin/env python3
"""Another program speaking through speech-dispatcher, as a screen reader
would: speaks TEXT at PRIORITY over SSIP at the unix SOCKET and prints what
becomes of its message ("begin", then "end" or "cancel"), one a line.
Usage: ssip_client.py SOCKET PRIORITY RATE TEXT"""
import socket
import sys


def main():
    path, priority, rate, text = sys.argv[1:5]
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(path)
    f = s.makefile("rwb", buffering=0)

    events = []  # events that came before the reply to a command

    def response():
        lines = []
        while True:
            line = f.readline()
            if not line:
                sys.exit("speech-dispatcher went away")
            line = line.decode().rstrip("\r\n")
            lines.append(line)
            if len(line) > 3 and line[3] == " ":
                return lines

    def reply():
        while True:
            lines = response()
            if not lines[-1].startswith("7"):
                return lines
            events.append(lines)

    def command(text):
        f.write(text.encode() + b"\r\n")
        lines = reply()
        if not lines[-1].startswith("2"):
            sys.exit(f"{text}: {lines[-1]}")
        return lines

    command("SET SELF CLIENT_NAME test:other:main")
    command("SET SELF NOTIFICATION ALL on")
    command("SET SELF PRIORITY " + priority)
    command("SET SELF RATE " + rate)
    command("SPEAK")
    message = command(text.replace("\n", " ") + "\r\n.")[0][4:]
    print("queued", flush=True)
    while True:
        lines = events.pop(0) if events else response()
        if lines[0][4:] != message:
            continue
        event = {"701": "begin", "702": "end", "703": "cancel"}.get(lines[-1][:3])
        if event:
            print(event, flush=True)
        if event in ("end", "cancel"):
            return


main()
