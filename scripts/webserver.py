"""A static file server for build-web/: the right type for .wasm and .data, and no caching, so a
rebuilt game is what the browser loads. Used by scripts/serve-web and scripts/web-test."""
import functools
import http.server
import threading

TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream", ".js": "text/javascript",
         ".html": "text/html; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if self.server.verbose:
            super().log_message(format, *args)


def start(root, host="127.0.0.1", port=0, verbose=False):
    """Serves `root` on host:port (0: any free port) from a thread; returns the server."""
    server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=str(root)))
    server.verbose = verbose
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server
