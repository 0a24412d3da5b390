#!/usr/bin/env python3
"""A local HTTPS peer of the card checkout API, for tests.

    python3 server.py [--user U] [--password P]

Listens on 127.0.0.1 (a free port) with the test certificate of certs/ (its CA is
certs/ca.pem) and prints "listening PORT" on one line. Routes, under any prefix:

    POST .../token                 Basic U:P in; access_token, token_type, expires_in out
    POST .../links                 create a link      PUT/GET/DELETE .../links/ID
    GET  .../links/ID/payments     the payments of a link
    GET  .../orders/N              a payment by order number
    PUT  .../orders/N/capture[?amount=C]   PUT .../orders/N/void[?amount=C]

Every route but the token wants the bearer token last issued (or "tok-inicial"). Control:
POST /__reset (forget calls, links and script), POST /__script (a JSON list of replies the
next requests get, in turn: {"status", "body" (text or JSON), "headers", "location",
"action": "reset" | "truncate" | "sleep", "seconds"}), GET /__calls (the recorded requests:
method, path, query, headers, body, auth).
"""
import argparse
import base64
import json
import socket
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HERE = __file__.rsplit("/", 1)[0] if "/" in __file__ else "."

state = {"calls": [], "script": [], "links": {}, "next": 1, "tokens": {"tok-inicial"}}
lock = threading.Lock()
args = None


def now_iso():
    return time.strftime("%Y-%m-%dT%H:%M:%S.000Z", time.gmtime())


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *a):  # quiet
        pass

    def _body(self):
        n = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(n) if n else b""

    def _send(self, status, body=b"", headers=None, close=False):
        if isinstance(body, (dict, list)):
            body = json.dumps(body).encode()
        elif isinstance(body, str):
            body = body.encode()
        self.send_response(status)
        for k, v in (headers or {}).items():
            self.send_header(k, v)
        if body and not any(k.lower() == "content-type" for k in (headers or {})):
            self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        if close:
            self.send_header("Connection", "close")
        self.end_headers()
        if body:
            self.wfile.write(body)

    def _auth(self):
        h = self.headers.get("Authorization") or ""
        if h.startswith("Basic "):
            try:
                user, _, pw = base64.b64decode(h[6:]).decode().partition(":")
            except Exception:
                return "basic-bad"
            return "basic-ok" if (user, pw) == (args.user, args.password) else "basic-bad"
        if h.startswith("Bearer "):
            return "bearer-ok" if h[7:] in state["tokens"] else "bearer-bad"
        return "none"

    def _handle(self):
        url = urllib.parse.urlsplit(self.path)
        body = self._body()
        path = url.path
        if path == "/__reset":
            with lock:
                state.update(calls=[], script=[], links={}, next=1, tokens={"tok-inicial"})
            return self._send(204)
        if path == "/__script":
            with lock:
                state["script"].extend(json.loads(body or b"[]"))
            return self._send(204)
        if path == "/__calls":
            with lock:
                return self._send(200, state["calls"])
        auth = self._auth()
        with lock:
            state["calls"].append({
                "method": self.command, "path": path, "query": url.query,
                "headers": {k: v for k, v in self.headers.items()},
                "body": body.decode("utf-8", "replace"), "auth": auth,
            })
            scripted = state["script"].pop(0) if state["script"] else None
        if scripted is not None:
            return self._scripted(scripted)
        return self._route(path, urllib.parse.parse_qs(url.query), body, auth)

    def _scripted(self, s):
        action = s.get("action")
        if action == "reset":
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
            self.close_connection = True
            self.connection.close()
            return
        if action == "sleep":
            time.sleep(float(s.get("seconds", 5)))
        headers = dict(s.get("headers", {}))
        if "location" in s:
            headers["Location"] = s["location"]
        if action == "truncate":
            body = (s.get("body") or '{"id": "lnk-1", "shortUrl": "https://cielo.test/ab').encode()
            self.send_response(s.get("status", 200))
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body) + 100))
            self.end_headers()
            self.wfile.write(body)
            self.wfile.flush()
            self.close_connection = True
            return
        self._send(s.get("status", 200), s.get("body", b""), headers)

    def _route(self, path, query, body, auth):
        parts = [urllib.parse.unquote(p) for p in path.split("/") if p]
        m = self.command
        if parts and parts[-1].lower() == "token" and m == "POST":
            if auth != "basic-ok":
                return self._send(401, {"error": "invalid_client"})
            with lock:
                tok = "tok-%d" % state["next"]
                state["next"] += 1
                state["tokens"].add(tok)
            return self._send(201, {"access_token": tok, "token_type": "Bearer", "expires_in": 1200})
        if auth != "bearer-ok":
            return self._send(401, {"message": "Authorization has been denied for this request."})
        if "links" in parts:
            rest = parts[parts.index("links") + 1:]
            return self._links(m, rest, body)
        if "orders" in parts:
            rest = parts[parts.index("orders") + 1:]
            return self._orders(m, rest, query)
        return self._send(404)

    def _link_reply(self, link_id, link):
        return {"id": link_id, "shortUrl": link["shortUrl"], "link": link["shortUrl"],
                "type": link.get("Type", "Asset"), "name": link.get("name", ""),
                "price": int(link.get("price") or 0), "expirationDate": "2031-05-20T12:00:00.000Z"}

    def _links(self, m, rest, body):
        try:
            data = json.loads(body) if body else {}
        except ValueError:
            return self._send(400, {"message": "invalid JSON"})
        if not rest and m == "POST":
            with lock:
                link_id = "lnk-%d" % state["next"]
                state["next"] += 1
                data["shortUrl"] = "https://cielo.test/" + link_id
                state["links"][link_id] = data
            return self._send(201, self._link_reply(link_id, data))
        if not rest:
            return self._send(405)
        link_id = rest[0]
        with lock:
            link = state["links"].get(link_id)
        if link is None:
            return self._send(404)
        if len(rest) == 2 and rest[1] == "payments" and m == "GET":
            return self._send(200, {
                "$id": "1", "productId": link_id, "createdDate": now_iso(),
                "orders": [{"$id": "2", "orderNumber": "ord-" + link_id, "createdDate": now_iso(),
                            "payment": {"$id": "3", "price": int(link.get("price") or 0),
                                        "numberOfPayments": 1, "createdDate": "2026-12-17T10:00:00.000Z",
                                        "status": "Authorized"}}]})
        if len(rest) != 1:
            return self._send(404)
        if m == "GET":
            return self._send(200, self._link_reply(link_id, link))
        if m == "PUT":
            data["shortUrl"] = link["shortUrl"]
            with lock:
                state["links"][link_id] = data
            return self._send(200, self._link_reply(link_id, data))
        if m == "DELETE":
            with lock:
                del state["links"][link_id]
            return self._send(204)
        return self._send(405)

    def _orders(self, m, rest, query):
        if not rest:
            return self._send(404)
        number = rest[0]
        if len(rest) == 1 and m == "GET":
            return self._send(200, {
                "merchantId": "m-1", "orderNumber": number,
                "cart": {"items": [{"name": "Pedido", "unitPrice": 15000, "quantity": 1}]},
                "payment": {"createdDate": "2026-12-17T10:00:00.000Z", "finishedDate": "2026-12-17T10:05:00-03:00",
                            "status": "Authorized", "authorizationCode": "A1B2C3", "brand": "Visa"}})
        if len(rest) == 2 and rest[1] in ("capture", "void") and m == "PUT":
            amount = query.get("amount", [None])[0]
            if amount is not None and not amount.isdigit():
                return self._send(400, {"message": "amount"})
            return self._send(200, {"success": True, "status": 2 if rest[1] == "capture" else 5,
                                    "returnCode": "6", "returnMessage": "Operation Successful"})
        return self._send(404)

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = _handle


def main():
    global args
    p = argparse.ArgumentParser()
    p.add_argument("--user", default="cliente")
    p.add_argument("--password", default="segredo")
    args = p.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(HERE + "/certs/server.pem", HERE + "/certs/server.key")
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
    print("listening %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
