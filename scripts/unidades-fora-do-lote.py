#!/usr/bin/env python3
"""Lists the library's units that cannot share a unity batch with the others.

A unity build compiles several .cpp files as one, so two units that each define a file-local
name (in an anonymous namespace, a static function or variable, a macro) of the same spelling
clash. Reading the sources in the order the build takes them, a unit whose file-local names
meet those of a unit already in the batches is left out of them and compiled alone. Prints
the list cmake/UnidadesForaDoLote.cmake holds:

    scripts/unidades-fora-do-lote.py > cmake/UnidadesForaDoLote.cmake

With --conferir it writes nothing and fails when the held list is not the one the sources give
now (CI runs it, so that a new unit never breaks the batches of the program's build).
"""
import os
import re
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASTAS = ["frame", "masterdata", "stock", "outbound", "reports", "db"]

IDENT = r"[A-Za-z_][A-Za-z0-9_]*"
TIPO = re.compile(rf"^(?:template\s*<.*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+({IDENT})")
USING = re.compile(rf"^using\s+({IDENT})\s*=")
DEFINE = re.compile(rf"^#\s*define\s+({IDENT})")


def nome_declarado(texto):
    """The name a column-0 declaration introduces, or None."""
    texto = re.sub(r"//.*", "", texto).strip()
    if not texto or texto.startswith(("}", "{", "#", "/*", "*", "namespace", "using namespace", "template", "extern")):
        return None
    m = TIPO.match(texto) or USING.match(texto)
    if m:
        return m.group(1)
    # A function: the last name before the first parenthesis; a variable: the name before
    # '=', '{', '[' or ';'.
    corte = len(texto)
    for c in "=({;[":
        i = texto.find(c)
        if i >= 0:
            corte = min(corte, i)
    antes = texto[:corte].rstrip()
    if antes.endswith("operator") or re.search(r"operator\s*\S*$", antes):
        return None
    nomes = re.findall(rf"(?:::)?{IDENT}", antes)
    if not nomes or nomes[-1].startswith("::"):
        return None
    nome = nomes[-1]
    if nome in ("const", "override", "noexcept", "final"):
        return None
    return nome


def sem_literais(texto):
    """The source with comments, string and character literals blanked (newlines kept)."""
    padrao = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                        re.S)
    return padrao.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), texto)


def nomes_locais(caminho):
    # Declarations start in the first column (the sources are formatted so); braces are
    # counted outside comments and literals to know whether a line is at namespace level and
    # inside an anonymous namespace.
    with open(caminho, encoding="utf-8") as f:
        linhas = sem_literais(f.read()).split("\n")
    nomes = set()
    pilha = []  # "anonimo", "nomeado" or "corpo" for each open brace
    for linha in linhas:
        m = DEFINE.match(linha)
        if m:
            nomes.add("#" + m.group(1))
            continue
        if linha.startswith("#"):
            continue
        no_escopo = "corpo" not in pilha
        if no_escopo and linha[:1] not in ("", " ", "\t", "{", "}"):
            local = "anonimo" in pilha or linha.startswith("static ")
            if local and not linha.startswith("namespace"):
                nome = nome_declarado(linha[7:] if linha.startswith("static ") else linha)
                if nome:
                    nomes.add(nome)
        for pos, c in enumerate(linha):
            if c == "{":
                antes = linha[:pos].strip()
                if re.fullmatch(r"namespace", antes):
                    pilha.append("anonimo")
                elif re.fullmatch(rf"(inline\s+)?namespace\s+{IDENT}(::{IDENT})*", antes):
                    pilha.append("nomeado")
                else:
                    pilha.append("corpo")
            elif c == "}" and pilha:
                pilha.pop()
    return nomes


def nomes_de_cabecalho(caminho):
    """Names a header declares at namespace level (classes, functions, constants)."""
    with open(caminho, encoding="utf-8") as f:
        linhas = sem_literais(f.read()).split("\n")
    nomes = set()
    pilha = []
    for linha in linhas:
        if "corpo" not in pilha and linha[:1] not in ("", " ", "\t", "{", "}", "#"):
            if not linha.startswith("namespace"):
                nome = nome_declarado(linha[7:] if linha.startswith("static ") else linha)
                if nome:
                    nomes.add(nome)
        for pos, c in enumerate(linha):
            if c == "{":
                antes = linha[:pos].strip()
                pilha.append("nomeado" if re.fullmatch(rf"(inline\s+)?namespace(\s+{IDENT}(::{IDENT})*)?", antes)
                             else "corpo")
            elif c == "}" and pilha:
                pilha.pop()
    return nomes


def unidades():
    lista = []
    for pasta in PASTAS:
        for raiz, _, arquivos in os.walk(os.path.join(RAIZ, pasta)):
            if os.path.relpath(raiz, RAIZ).startswith(os.path.join("db", "tool")):
                continue
            for a in arquivos:
                if a.endswith(".cpp"):
                    lista.append(os.path.relpath(os.path.join(raiz, a), RAIZ))
    return sorted(lista)


def cabecalhos():
    lista = []
    for pasta in PASTAS:
        for raiz, _, arquivos in os.walk(os.path.join(RAIZ, pasta)):
            lista += [os.path.join(raiz, a) for a in arquivos if a.endswith(".h")]
    return lista


def lista():
    # A file-local name that a header declares too would hide or clash with it in a batch.
    globais = set()
    for h in cabecalhos():
        globais |= nomes_de_cabecalho(h)
    tomados = {}
    fora = []
    for u in unidades():
        nomes = nomes_locais(os.path.join(RAIZ, u))
        if nomes & tomados.keys() or nomes & globais:
            fora.append(u)
        else:
            for n in nomes:
                tomados[n] = u
    linhas = [
        "# The library's units compiled alone in a unity build: each defines a file-local name",
        "# that a unit already in the batches defines too. Written by scripts/unidades-fora-do-lote.py.",
        "set(WMS_UNIDADES_FORA_DO_LOTE",
    ]
    linhas += [f"    {u}" for u in fora]
    linhas.append(")")
    return "\n".join(linhas) + "\n"


def main():
    texto = lista()
    if sys.argv[1:] == ["--conferir"]:
        destino = os.path.join(RAIZ, "cmake", "UnidadesForaDoLote.cmake")
        with open(destino, encoding="utf-8") as f:
            if f.read() != texto:
                print("cmake/UnidadesForaDoLote.cmake está desatualizado: rode "
                      "scripts/unidades-fora-do-lote.py > cmake/UnidadesForaDoLote.cmake", file=sys.stderr)
                return 1
        return 0
    sys.stdout.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main())
