# SPDX-License-Identifier: GPL-3.0-or-later
"""SFTP server for the transfer tests: paramiko on 127.0.0.1 at a free port.

Prints the chosen port on stdout, then serves until killed or until its
standard input closes (so a crashed test leaves no server behind). The
folder given as --root is the whole server, and the folder a login starts in.
Listings name entries the way OpenSSH's sftp-server does ("ls -l" lines).

--make-key PATH only makes a key pair (PATH and PATH.pub) and ends.
--host-key PATH is the server's Ed25519 key (made when missing), so a test
can present the same key again or a new one. --password is accepted for
--user; --client-key PATH (a key pair made when missing, PATH and PATH.pub)
is accepted for --user too. The event log gets "connect" per connection and
"password ok", "password refused", "publickey ok", "publickey refused" per
attempt.

With --extra-listing, a folder that holds a file named .extra-listing sends
that file's lines as further listing lines, verbatim: names no file system
can hold. With --stall-after N a download stops sending after N bytes; with
--drop-after N the server cuts the connection once a download has sent N
bytes (--drop-upload-after N: once an upload has written N bytes), logged
"dropped"; with --drop-from N only the N-th and later connections are cut,
counted from 1 in the order they are accepted; with --stall-open the server
never answers a request to open a file.
With --max-connections N a connection made while N are open is closed at
once, before SSH's greeting, and logged "refused" in place of "connect", as
OpenSSH's MaxStartups does.
"""

import argparse
import itertools
import os
import socket
import stat
import sys
import threading
import time

import paramiko
from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import ed25519
from paramiko.sftp import SFTP_FAILURE, SFTP_NO_SUCH_FILE, SFTP_OK, SFTP_PERMISSION_DENIED

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def make_key(path):
    key = ed25519.Ed25519PrivateKey.generate()
    private = key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.OpenSSH,
                                serialization.NoEncryption())
    public = key.public_key().public_bytes(serialization.Encoding.OpenSSH, serialization.PublicFormat.OpenSSH)
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "wb") as out:
        out.write(private)
    with open(path + ".pub", "wb") as out:
        out.write(public + b" tester@quillmere-tests\n")


def load_key(path):
    if not os.path.exists(path):
        make_key(path)
    return paramiko.Ed25519Key.from_private_key_file(path)


class Log:
    def __init__(self, path):
        self.path = path
        self.lock = threading.Lock()

    def __call__(self, line):
        with self.lock, open(self.path, "a") as out:
            out.write(line + "\n")


def long_name(attr, name):
    """An "ls -l" line as OpenSSH's sftp-server writes it."""
    mode = attr.st_mode or 0
    kind = "d" if stat.S_ISDIR(mode) else "l" if stat.S_ISLNK(mode) else "-"
    bits = "".join(c if mode & (1 << (8 - i)) else "-" for i, c in enumerate("rwxrwxrwx"))
    when = time.gmtime(attr.st_mtime or 0)
    date = "%s %2d %02d:%02d" % (MONTHS[when.tm_mon - 1], when.tm_mday, when.tm_hour, when.tm_min)
    return "%s%s %3d %-8s %-8s %8d %s %s" % (kind, bits, 1, "tester", "tester", attr.st_size or 0, date, name)


class Entry(paramiko.SFTPAttributes):
    """A listing entry whose long name is given, as a server's own text."""

    def __init__(self, filename, longname, facts=None):
        super().__init__()
        if facts is not None:
            self.__dict__.update(facts.__dict__)
        self.filename = filename
        self.longname = longname

    def _as_text(self):
        return self.longname

    def asbytes(self):
        return self.longname.encode("utf-8", "surrogateescape")


class Handle(paramiko.SFTPHandle):
    def __init__(self, options, flags=0):
        super().__init__(flags)
        self.options = options
        self.sent = 0

    def read(self, offset, length):
        data = super().read(offset, length)
        if isinstance(data, bytes):
            if self.options.stall_after and self.sent + len(data) > self.options.stall_after:
                print("stalled", flush=True)
                time.sleep(3600)
            self.sent += len(data)
            self.drop_past(self.options.drop_after)
        return data

    def write(self, offset, data):
        result = super().write(offset, data)
        self.sent += len(data)
        self.drop_past(self.options.drop_upload_after)
        return result

    def drop_past(self, limit):
        transport = self.options.transport_of(self)
        if limit and self.sent > limit and transport.number >= self.options.drop_from and transport.is_active():
            self.options.log("dropped")
            transport.close()


class Folders(paramiko.SFTPServerInterface):
    def __init__(self, server, *args, **kwargs):
        super().__init__(server, *args, **kwargs)
        self.server = server

    def _real(self, path):
        inside = os.path.normpath("/" + path).lstrip("/")
        return os.path.join(self.server.options.root, inside)

    def canonicalize(self, path):
        return os.path.normpath("/" + path)

    def list_folder(self, path):
        real = self._real(path)
        try:
            entries = []
            for name in os.listdir(real):
                if self.server.options.extra_listing and name == ".extra-listing":
                    with open(os.path.join(real, name), "rb") as extra:
                        for line in extra.read().decode("utf-8", "surrogateescape").split("\n"):
                            if line:
                                entries.append(Entry(line.rsplit(" ", 1)[-1], line))
                    continue
                attr = paramiko.SFTPAttributes.from_stat(os.lstat(os.path.join(real, name)))
                entries.append(Entry(name, long_name(attr, name), attr))
            return entries
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)

    def stat(self, path):
        try:
            return paramiko.SFTPAttributes.from_stat(os.stat(self._real(path)))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)

    def lstat(self, path):
        try:
            return paramiko.SFTPAttributes.from_stat(os.lstat(self._real(path)))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)

    def open(self, path, flags, attr):
        if self.server.options.stall_open:
            print("stalled", flush=True)
            time.sleep(3600)
        real = self._real(path)
        try:
            mode = attr.st_mode if attr is not None and attr.st_mode is not None else 0o644
            fd = os.open(real, flags | getattr(os, "O_BINARY", 0), mode & 0o777)
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)
        if flags & os.O_WRONLY:
            fstr = "ab" if flags & os.O_APPEND else "wb"
        elif flags & os.O_RDWR:
            fstr = "a+b" if flags & os.O_APPEND else "r+b"
        else:
            fstr = "rb"
        handle = Handle(self.server.options, flags)
        handle.filename = real
        handle.readfile = handle.writefile = os.fdopen(fd, fstr)
        self.server.options.transports[handle] = self.server.transport
        return handle

    def remove(self, path):
        try:
            os.remove(self._real(path))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)
        return SFTP_OK

    def rename(self, old, new):
        try:
            os.rename(self._real(old), self._real(new))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)
        return SFTP_OK

    def mkdir(self, path, attr):
        try:
            os.mkdir(self._real(path))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)
        return SFTP_OK

    def rmdir(self, path):
        try:
            os.rmdir(self._real(path))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)
        return SFTP_OK

    def chattr(self, path, attr):
        return SFTP_OK

    def readlink(self, path):
        try:
            target = os.readlink(self._real(path))
        except OSError as error:
            return paramiko.SFTPServer.convert_errno(error.errno)
        return target if not target.startswith("/") else SFTP_FAILURE

    def symlink(self, target, path):
        return SFTP_PERMISSION_DENIED


class Login(paramiko.ServerInterface):
    def __init__(self, options, log):
        self.options = options
        self.log = log

    def get_allowed_auths(self, username):
        return "publickey,password"

    def check_auth_password(self, username, password):
        if username == self.options.user and password == self.options.password:
            self.log("password ok")
            return paramiko.AUTH_SUCCESSFUL
        self.log("password refused")
        return paramiko.AUTH_FAILED

    def check_auth_publickey(self, username, key):
        accepted = self.options.accepted_key
        if accepted is not None and username == self.options.user and key.get_base64() == accepted:
            self.log("publickey ok")
            return paramiko.AUTH_SUCCESSFUL
        self.log("publickey refused")
        return paramiko.AUTH_FAILED

    def check_channel_request(self, kind, chanid):
        return paramiko.OPEN_SUCCEEDED if kind == "session" else paramiko.OPEN_FAILED_ADMINISTRATIVELY_PROHIBITED


def serve(client, options, host_key, log):
    log("connect")
    transport = paramiko.Transport(client)
    transport.number = next(options.numbers)
    transport.add_server_key(host_key)
    transport.set_subsystem_handler("sftp", paramiko.SFTPServer, Folders)
    login = Login(options, log)
    login.transport = transport
    try:
        transport.start_server(server=login)
    except (paramiko.SSHException, EOFError, OSError):
        return
    transport.join()


def main():
    if sys.argv[1:2] == ["--make-key"]:
        make_key(sys.argv[2])  # a key pair of the user's own, for a client
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--host-key", required=True)
    parser.add_argument("--client-key", default="")
    parser.add_argument("--log", required=True)
    parser.add_argument("--extra-listing", action="store_true")
    parser.add_argument("--stall-after", type=int, default=0)
    parser.add_argument("--drop-after", type=int, default=0)
    parser.add_argument("--stall-open", action="store_true")
    parser.add_argument("--max-connections", type=int, default=0)
    parser.add_argument("--drop-upload-after", type=int, default=0)
    parser.add_argument("--drop-from", type=int, default=1)
    options = parser.parse_args()
    options.root = os.path.abspath(options.root)
    options.accepted_key = None
    if options.client_key:
        if not os.path.exists(options.client_key):
            make_key(options.client_key)
        with open(options.client_key + ".pub") as public:
            options.accepted_key = public.read().split()[1]
    options.transports = {}
    options.transport_of = lambda handle: options.transports[handle]
    host_key = load_key(options.host_key)
    log = Log(options.log)
    options.log = log
    options.numbers = itertools.count(1)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    print(listener.getsockname()[1], flush=True)

    open_connections = [0]
    counting = threading.Lock()

    def serve_counted(client):
        with counting:
            full = 0 < options.max_connections <= open_connections[0]
            if not full:
                open_connections[0] += 1
        if full:
            log("refused")
            client.close()
            return
        try:
            serve(client, options, host_key, log)
        finally:
            with counting:
                open_connections[0] -= 1

    def accept():
        while True:
            client, _ = listener.accept()
            threading.Thread(target=serve_counted, args=(client,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    sys.stdin.read()  # ends when the test closes its end, or dies


if __name__ == "__main__":
    main()
