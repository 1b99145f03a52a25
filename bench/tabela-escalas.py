#!/usr/bin/env python3
"""The table of a consultas-escalas.sh run: each case at each size and backend (rows, the
system's and the bare statement's milliseconds, their ratio, whether the case keeps its
limit) and its growth from the smallest to the largest size run against the growth of its
rows; the generation time and database size of each size.

    tabela-escalas.py <pasta de trabalho>
"""
import csv
import json
import pathlib
import sys

pasta = pathlib.Path(sys.argv[1])
ordem = ["S", "M", "L"]
casos = {}  # name -> {(escala, backend): counters}
for arquivo in sorted(pasta.glob("[SML]-*.json")):
    escala, backend = arquivo.stem.split("-", 1)
    try:
        dados = json.loads(arquivo.read_text())
    except json.JSONDecodeError:  # a run still writing its file
        continue
    for b in dados.get("benchmarks", []):
        if b.get("error_occurred"):
            casos.setdefault(b["name"].split("/")[1], {})[(escala, backend)] = {"erro": b.get("error_message", "")}
            continue
        if "sql_ms" not in b:  # a case with no bare statement beside it (a window action)
            continue
        nome = b["name"].split("/")[1]
        casos.setdefault(nome, {})[(escala, backend)] = b

escalas = [e for e in ordem if any(e == k[0] for c in casos.values() for k in c)]
backends = sorted({k[1] for c in casos.values() for k in c})


def celula(b):
    if b is None:
        return "-"
    if "erro" in b or "sql_ms" not in b:
        return "erro"
    marca = "" if b.get("cumpre", 1) else " !"
    return f'{int(b["linhas"])} r {b["sistema_ms"]:.1f}/{b["sql_ms"]:.1f} ms{marca}'


print("Geração:")
geracao = pasta / "geracao.csv"
if geracao.exists():
    for linha in csv.DictReader(geracao.open()):
        print(f'  {linha["escala"]} {linha["backend"]}: {float(linha["segundos"]):.0f} s, '
              f'{int(linha["bytes"]) / 2**20:.0f} MB')
print()
for backend in backends:
    print(f"## {backend} (linhas, sistema/SQL ms; ! acima do limite)")
    cab = ["caso"] + escalas + ["cresce (tempo/linhas)"]
    print("| " + " | ".join(cab) + " |")
    print("|" + "---|" * len(cab))
    for nome in sorted(casos):
        c = casos[nome]
        linha = [nome] + [celula(c.get((e, backend))) for e in escalas]
        a, z = c.get((escalas[0], backend)), c.get((escalas[-1], backend))
        cresce = "-"
        if a and z and "sql_ms" in a and "sql_ms" in z and a["sistema_ms"] > 0:
            tempo = z["sistema_ms"] / a["sistema_ms"]
            linhas = (z["linhas"] / a["linhas"]) if a["linhas"] else float("nan")
            cresce = f"{tempo:.1f}x / {linhas:.1f}x"
        linha.append(cresce)
        print("| " + " | ".join(linha) + " |")
    print()
for arquivo in sorted(pasta.glob("inicio-*.json")):
    try:
        dados = json.loads(arquivo.read_text())
    except json.JSONDecodeError:
        continue
    for b in dados.get("benchmarks", []):
        if not b.get("error_occurred"):
            print(f'{arquivo.stem}: {b["real_time"]:.0f} ms, limite {b["limite_ms"]:.0f} ms, '
                  f'razão {b["razao"]:.2f}')
