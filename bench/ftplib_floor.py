#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The one-connection floor for many small files: Python's ftplib, one
control connection, EPSV and RETR (or STOR) per file and nothing else, on the
same server as Quillmere. Prints "login SECONDS" and "work SECONDS".

    ftplib_floor.py PORT USER PASSWORD get|put REMOTE_DIR LOCAL_DIR [tls]
"""

import ftplib
import os
import ssl
import sys
import time


def main():
    port, user, password, mode, remote, local = sys.argv[1:7]
    tls = len(sys.argv) > 7 and sys.argv[7] == "tls"
    start = time.perf_counter()
    if tls:
        context = ssl.create_default_context()
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE  # the benchmark's own self-signed certificate
        ftp = ftplib.FTP_TLS(context=context)
    else:
        ftp = ftplib.FTP()
    ftp.connect("127.0.0.1", int(port))
    ftp.login(user, password)
    if tls:
        ftp.prot_p()
    logged_in = time.perf_counter()
    ftp.cwd(remote)
    if mode == "get":
        names = [name for name, facts in ftp.mlsd(facts=["type"]) if facts.get("type") == "file"]
        for name in names:
            with open(os.path.join(local, name), "wb") as out:
                ftp.retrbinary("RETR " + name, out.write, blocksize=1 << 16)
    else:
        for name in sorted(os.listdir(local)):
            with open(os.path.join(local, name), "rb") as source:
                ftp.storbinary("STOR " + name, source, blocksize=1 << 16)
    done = time.perf_counter()
    ftp.quit()
    print("login %.6f" % (logged_in - start))
    print("work %.6f" % (done - logged_in))


if __name__ == "__main__":
    main()
