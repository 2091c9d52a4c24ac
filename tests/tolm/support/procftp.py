#!/usr/bin/python3
# Stand-in for a processor's FTP server and its control files, for tests.
#
#   procftp.py <address> <port> <root> [user] [password]
#
# <root> plays the processor's file system: PROC/FTP.CNF, PROC/CTRL/STATUS,
# PROC/CTRL/COMMAND and PROC/CTRL/RESULT, PROC/PUT (uploads land here),
# PROC/GET (requested files are placed here) and FILES (the processor's own
# files, the sources of GET requests).
#
# An uploaded command file is taken at once: each "GET <path>" line copies
# FILES/<path> to PROC/GET/<path> and adds a result line "<path>:OK:GET"
# ("<path>:NG:NO FILE" when it is missing); the command files taken are kept,
# one after the other, in COMMANDS.LOG. Every file uploaded into PROC/PUT
# adds "<path>:OK:PUT", or "<path>:NG:<detail>" when FILES/NG.<name> holds
# that detail. Reading a file whose name holds "DROP" stops the whole server
# after part of it has been sent.
import os
import sys

from pyftpdlib import handlers
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.servers import FTPServer

addr, port, root = sys.argv[1], int(sys.argv[2]), os.path.abspath(sys.argv[3])
user = sys.argv[4] if len(sys.argv) > 4 else "kivorantz"
password = sys.argv[5] if len(sys.argv) > 5 else "kivorantz"


class DropProducer(handlers.FileProducer):
    chunks = 0

    def more(self):
        if "DROP" in os.path.basename(getattr(self.file, "name", "")):
            self.chunks += 1
            if self.chunks > 2:
                os._exit(3)
        return super().more()


handlers.FileProducer = DropProducer


def add_result(line):
    result = os.path.join(root, "PROC/CTRL/RESULT")
    tmp = result + ".new"
    old = b""
    if os.path.exists(result):
        with open(result, "rb") as f:
            old = f.read()
    with open(tmp, "wb") as f:
        f.write(old + line.encode() + b"\r\n")
    os.rename(tmp, result)


class ProcHandler(handlers.FTPHandler):
    def on_file_received(self, file):
        rel = os.path.relpath(file, root)
        if rel == "PROC/CTRL/COMMAND":
            lines = []
            with open(file, "rb") as f:
                command = f.read()
            # Every command file taken, kept for the tests, one after the other.
            with open(os.path.join(root, "COMMANDS.LOG"), "ab") as log:
                log.write(command)
            for raw in command.decode().splitlines():
                if not raw.startswith("GET "):
                    continue
                path = raw[4:].strip()
                src = os.path.join(root, "FILES", path.lstrip("/"))
                dst = os.path.join(root, "PROC/GET", path.lstrip("/"))
                if os.path.isfile(src):
                    os.makedirs(os.path.dirname(dst), exist_ok=True)
                    with open(src, "rb") as s, open(dst, "wb") as d:
                        d.write(s.read())
                    lines.append(path + ":OK:GET")
                else:
                    lines.append(path + ":NG:NO FILE")
            for l in lines:
                add_result(l)
        elif rel.startswith("PROC/PUT/"):
            name = os.path.basename(file)
            ng = os.path.join(root, "FILES", "NG." + name)
            if os.path.exists(ng):
                with open(ng) as f:
                    add_result("/" + rel + ":NG:" + f.read().strip())
            else:
                add_result("/" + rel + ":OK:PUT")


auth = DummyAuthorizer()
auth.add_user(user, password, root, perm="elradfmwMT")
ProcHandler.authorizer = auth
ProcHandler.banner = "processor stand-in ready."
ProcHandler.use_sendfile = False  # files go through the producer above
server = FTPServer((addr, port), ProcHandler)
server.serve_forever()
