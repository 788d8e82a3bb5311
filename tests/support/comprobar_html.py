#!/usr/bin/env python3
"""Reads an exported HTML page with Python's own parser and prints what it holds as JSON.

Fails (status 1, the reason on standard error) when a tag is left open or closed out of
order, or the page asks for anything outside itself (a script, a style sheet, an image).
Prints {"encabezado": [lines], "totales": [[cells], ...], "hallazgos": [{"linea", "origen",
"comparar", "clase_origen", "clase_comparar", "quitado", "agregado"}, ...]}.
"""
import html.parser
import json
import sys

VACIOS = {"meta", "br", "hr", "img", "link", "input", "col", "wbr"}
EXTERNOS = {"script", "link", "img", "iframe", "object", "embed"}


class Lector(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.abiertas = []
        self.errores = []
        self.encabezado = None
        self.totales = []
        self.hallazgos = []
        self.en_totales = False
        self.destinos = []  # lists that the text read now goes to

    def handle_starttag(self, etiqueta, atributos):
        atributos = dict(atributos)
        clases = (atributos.get("class") or "").split()
        if etiqueta in EXTERNOS or "src" in atributos:
            self.errores.append("the page asks for another file: <%s>" % etiqueta)
        if etiqueta not in VACIOS:
            self.abiertas.append(etiqueta)
        destino = None
        if etiqueta == "pre" and self.encabezado is None:
            self.encabezado = destino = []
        elif etiqueta == "table" and "totales" in clases:
            self.en_totales = True
        elif etiqueta == "tr" and self.en_totales:
            self.totales.append([])
        elif etiqueta in ("th", "td") and self.en_totales:
            destino = []
            self.totales[-1].append(destino)
        elif etiqueta == "section" and "hallazgo" in clases:
            self.hallazgos.append({"linea": [], "origen": [], "comparar": [],
                                   "quitado": [], "agregado": []})
        elif etiqueta == "h3" and self.hallazgos:
            destino = self.hallazgos[-1]["linea"]
        elif etiqueta == "td" and "texto" in clases and self.hallazgos:
            lado = "origen" if "origen" in clases else "comparar"
            self.hallazgos[-1]["clase_" + lado] = " ".join(
                c for c in clases if c not in ("texto", lado))
            destino = self.hallazgos[-1][lado]
        elif etiqueta in ("del", "ins") and self.hallazgos:
            destino = []
            self.hallazgos[-1]["quitado" if etiqueta == "del" else "agregado"].append(destino)
        self.destinos.append(destino)

    def handle_endtag(self, etiqueta):
        if etiqueta in VACIOS:
            return
        if not self.abiertas or self.abiertas[-1] != etiqueta:
            self.errores.append("</%s> closes <%s>"
                                % (etiqueta, self.abiertas[-1] if self.abiertas else "nothing"))
            return
        self.abiertas.pop()
        self.destinos.pop()
        if etiqueta == "table":
            self.en_totales = False

    def handle_data(self, datos):
        for destino in self.destinos:
            if destino is not None:
                destino.append(datos)


def main():
    with open(sys.argv[1], encoding="utf-8") as archivo:
        pagina = archivo.read()
    lector = Lector()
    lector.feed(pagina)
    lector.close()
    if lector.abiertas:
        lector.errores.append("left open: %s" % lector.abiertas)
    if not pagina.startswith("<!DOCTYPE html>"):
        lector.errores.append("no doctype")
    if lector.errores:
        sys.stderr.write("\n".join(lector.errores) + "\n")
        return 1
    junto = "".join
    for hallazgo in lector.hallazgos:
        for clave in ("linea", "origen", "comparar"):
            hallazgo[clave] = junto(hallazgo[clave])
        for clave in ("quitado", "agregado"):
            hallazgo[clave] = [junto(marca) for marca in hallazgo[clave]]
    json.dump({"encabezado": junto(lector.encabezado or []).split("\n"),
               "totales": [[junto(celda) for celda in fila] for fila in lector.totales],
               "hallazgos": lector.hallazgos},
              sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
