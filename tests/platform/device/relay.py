"""A mail relay and a web server on loopback, for the device tests.

Usage: relay.py FOLDER NAME. With a certificate for the host NAME (or without TLS when NAME is
"plain") it writes its two ports to FOLDER/ports, and each mail that it takes to FOLDER/mail.json. It ends
when its input closes.
"""

import asyncio
import email
import email.policy
import http.server
import json
import logging
import pathlib
import ssl
import subprocess
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult

folder, name = pathlib.Path(sys.argv[1]), sys.argv[2]


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        taken = {
            "to": envelope.rcpt_tos,
            "subject": mail["Subject"],
            "body": mail.get_body().get_content(),
            "attachments": {part.get_filename(): part.get_content().hex() for part in mail.iter_attachments()},
        }
        (folder / "mail.json").write_text(json.dumps(taken))
        return "250 OK"


class Pages(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(404 if self.path == "/missing" else 200)
        self.end_headers()
        self.wfile.write(self.path.encode())

    def log_message(self, *_):
        pass


def check_login(server, session, envelope, mechanism, login):
    return AuthResult(success=login.password == b"secret", handled=False)


def tls_context():
    if name == "plain":
        return None
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
         "-subj", f"/CN={name}", "-addext", f"subjectAltName=DNS:{name}", "-out", certificate, "-keyout", key],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


async def main():
    logging.disable()
    context = tls_context()
    relay = await asyncio.get_running_loop().create_server(
        lambda: SMTP(Mailbox(), hostname="localhost", tls_context=context, authenticator=check_login),
        "127.0.0.1", 0)
    web = http.server.HTTPServer(("127.0.0.1", 0), Pages)
    threading.Thread(target=web.serve_forever, daemon=True).start()
    (folder / "ports.new").write_text(f"{relay.sockets[0].getsockname()[1]} {web.server_port}")
    (folder / "ports.new").rename(folder / "ports")
    await asyncio.to_thread(sys.stdin.read)


asyncio.run(main())
