#!/usr/bin/env python3
"""bash-complete.py SCRIPT FOLDER TEXT: types TEXT and a Tab into an interactive bash on a
pseudo-terminal, with bash-completion and SCRIPT loaded and FOLDER the working folder, and
prints the command line as completion left it. Only a terminal shows what readline inserts
(the quoting of a name with a space); compgen outside one does not dequote."""
import os
import pty
import select
import sys
import time


def read_until_quiet(fd, quiet=0.5, limit=10.0):
    text = b""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            break
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            break
        if not chunk:
            break
        text += chunk
    return text.decode(errors="replace")


def main():
    script, folder, typed = sys.argv[1:4]
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(folder)
        os.execvp("bash", ["bash", "--norc", "--noprofile", "-i"])
    os.write(fd, b"bind 'set bell-style none'; PS1='$ '\n")
    os.write(fd, b"source /usr/share/bash-completion/bash_completion\n")
    os.write(fd, f"source '{script}'; echo READY\n".encode())
    read_until_quiet(fd)
    os.write(fd, b"echo MARK\n")
    read_until_quiet(fd)
    os.write(fd, typed.encode() + b"\t")
    shown = read_until_quiet(fd)
    os.write(fd, b"\x15exit\n")
    read_until_quiet(fd, limit=2.0)
    os.waitpid(pid, 0)
    # The last line as the terminal shows it: after the prompt, with the completion inserted.
    line = shown.replace("\r", "").split("\n")[-1]
    print(line[2:] if line.startswith("$ ") else line)


main()
