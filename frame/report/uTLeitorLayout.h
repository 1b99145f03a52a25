// Reads report layouts from the engine's layout files: JSON text with a list of reports,
// each with its page, sources, bands (elements in millimetres), groups and details.
//
//   {"relatorios": [{"nome": "...", "titulo": "...", "paisagem": false, "fonte": "...",
//     "bandas": {"cabecalhoPagina": {...}, "cabecalhoColunas": {...}, "dados": {...},
//                "resumo": {...}, "rodapePagina": {...}},
//     "grupos": [{"nome", "campo", "drillDown", "cabecalho": {...}, "rodape": {...}}],
//     "detalhes": [{"fonte", "campoMestre", "campoDetalhe", "cabecalho", "dados", "rodape"}]}]}
//   band: {"nome", "altura", "corFundo": "#rrggbb", "elementos": [{"tipo": "texto|linha|
//     retangulo|imagem", "nome", "x", "y", "largura", "altura", "texto", "formato",
//     "agregado": "soma|contagem|media|minimo|maximo", "campo", "imagem", "tamanho",
//     "negrito", "italico", "cor", "fundo", "alinhamento": "esquerda|centro|direita", "borda"}]}
#pragma once

#include "frame/report/uTLayoutRelatorio.h"

#include <QByteArray>
#include <QList>

class TLeitorLayout
{
public:
    // Raises naming the file when it cannot be read or does not parse.
    static QList<TLayoutRelatorio> LerArquivo(const QString& arquivo);
    static QList<TLayoutRelatorio> Ler(const QByteArray& texto, const QString& origem);
};
