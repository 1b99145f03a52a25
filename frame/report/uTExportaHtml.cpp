/*
 * Turns report pages into absolutely placed HTML boxes. Gravar checks the target folder, opens the
 * file through TArquivoRelatorio and builds a TEscritorHtml, to which the caller's function hands
 * the pages. Iniciar writes the head and styles, Pagina the boxes of one page and Concluir the
 * closing tags, so they must run in that order. They share the buffer FBloco, which Descarregar
 * passes to the device after a page that leaves it large enough, and at the end. Pictures take a
 * side path to PNG files, remembered in FImagens.
 */
#include "frame/report/uTExportaHtml.h"

#include "frame/core/uException.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTFormatoRelatorio.h"

#include <QDir>
#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {
// Bytes (64 KiB) the buffer must reach before a finished page causes a write to the device.
constexpr qsizetype Bloco = 1 << 16;
}

// FPastaImagens is built from FInfo, so FInfo must stay declared before it. "vendas.html" gives
// the folder "vendas_arquivos".
TEscritorHtml::TEscritorHtml(QIODevice& destino, const QString& arquivo)
    : FDestino(destino), FInfo(arquivo), FPastaImagens(FInfo.completeBaseName() + u"_arquivos"_s)
{
}

void TEscritorHtml::Mm(double valor)
{
    TFormatoRelatorio::AcrescentarFixo(FBloco, valor, 2);
    FBloco += "mm";
}

void TEscritorHtml::Cor(const QColor& cor)
{
    // As QColor::name(QColor::HexRgb) writes it: '#' and six lower-case hex digits.
    static constexpr char digitos[] = "0123456789abcdef";
    // QRgb holds 0xAARRGGBB. The loop takes four bits at a time from bit 20 down to bit 0, so the
    // alpha is left out: 0xFFFF8000 gives "#ff8000".
    const QRgb rgb = cor.rgba();
    char b[7] = {'#'};
    for (int i = 0; i < 6; ++i)
        b[1 + i] = digitos[(rgb >> (20 - 4 * i)) & 0xF];
    // The length is given because b has no terminating zero.
    FBloco.append(b, 7);
}

void TEscritorHtml::Texto(const QString& texto)
{
    // Texts to escape, and those with surrogates (a lone one becomes '?', as QString::toUtf8
    // writes it, where the encoder would write U+FFFD), take Qt's own way.
    for (const QChar c : texto)
        if (c == u'<' || c == u'>' || c == u'&' || c == u'"' || c.isSurrogate()) {
            FBloco += texto.toHtmlEscaped().toUtf8();
            return;
        }
    // Encodes straight into the buffer: it grows by the worst case, the encoder writes at the old
    // end, and the buffer is cut back to the bytes used. "ação" takes 6 bytes for its 4
    // characters.
    const qsizetype inicio = FBloco.size();
    FBloco.resize(inicio + FUtf8.requiredSpace(texto.size()));
    char* fim = FUtf8.appendToBuffer(FBloco.data() + inicio, texto);
    FBloco.resize(fim - FBloco.constData());
}

void TEscritorHtml::Descarregar()
{
    // A failed write is raised by the file's owner (TArquivoRelatorio) from its error.
    FDestino.write(FBloco);
    FBloco.clear();
}

void TEscritorHtml::Iniciar(const TDocumentoRelatorio& documento)
{
    // Twice the flush size, since the buffer is tested only after a whole page and so may run past
    // Bloco.
    FBloco.reserve(2 * Bloco);
    const QSizeF tam = documento.TamanhoPagina();
    FBloco += "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    Texto(documento.Titulo());
    FBloco += "</title>\n<style>\nbody{background:#808080;margin:0;padding:8px;}\n"
              ".pagina{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;width:";
    Mm(tam.width());
    FBloco += ";height:";
    Mm(tam.height());
    // The page is position:relative and its boxes absolute, so left and top count from the page's
    // corner. border-box keeps a frame inside the box's width and height.
    FBloco += ";}\n.pagina div{position:absolute;overflow:hidden;white-space:nowrap;box-sizing:border-box;"
              "font-family:'DejaVu Sans',Arial,sans-serif;}\n</style>\n</head>\n<body>\n";
}

void TEscritorHtml::Pagina(const TDocumentoRelatorio& documento, int p)
{
    FBloco += "<div class=\"pagina\" id=\"pagina";
    FBloco += QByteArray::number(p + 1);
    FBloco += "\">\n";
    for (const TItemDocumento& item : documento.Pagina(p).Itens) {
        const QRectF& r = item.Area;
        const TEstilo& e = item.Estilo;
        // The box every element starts with: its place and size.
        auto caixa = [&] {
            FBloco += "left:";
            Mm(r.left());
            FBloco += ";top:";
            Mm(r.top());
            FBloco += ";width:";
            Mm(r.width());
            FBloco += ";height:";
            // A flat line may have no height; 0 becomes 0.2 mm so that its box does not vanish.
            Mm(std::max(r.height(), 0.2));
            FBloco += ';';
        };
        // A background and a frame, when the style has them.
        auto fundoEBorda = [&] {
            if (e.CorFundo.isValid()) {
                FBloco += "background:";
                Cor(e.CorFundo);
                FBloco += ';';
            }
            if (e.Borda)
                FBloco += "border:1px solid #000;";
        };
        switch (item.Tipo) {
        case TTipoElemento::Linha:
            FBloco += "<div style=\"";
            caixa();
            FBloco += "border-top:1px solid ";
            Cor(e.CorTexto);
            FBloco += "\"></div>\n";
            break;
        case TTipoElemento::Retangulo:
            FBloco += "<div style=\"";
            caixa();
            fundoEBorda();
            FBloco += "\"></div>\n";
            break;
        case TTipoElemento::Imagem: {
            const QImage& img = documento.Imagem(item.Imagem);
            // A picture without an image writes no element and no file, and uses up no number.
            if (img.isNull())
                break;
            // A picture repeated on many pages, such as a logo, is saved once: later pages find
            // its key here and only refer to the file. The third distinct picture becomes
            // "imagem3.png".
            auto it = FImagens.constFind(item.Imagem);
            if (it == FImagens.constEnd()) {
                const QString nome =
                    FPastaImagens % u"/imagem"_s % QString::number(FImagens.size() + 1) % u".png"_s;
                // The folder is made with the first picture, so a report without pictures leaves
                // none. It is looked for first because mkdir also returns false for a folder that
                // already exists.
                if (!QDir(FInfo.path()).exists(FPastaImagens) && !QDir(FInfo.path()).mkdir(FPastaImagens))
                    throw Exception(
                        QString(u"Não foi possível criar a pasta \""_s % FPastaImagens % u"\"."_s));
                TArquivoRelatorio::Gravar(FInfo.path() % u'/' % nome,
                                          [&](QIODevice& d) { img.save(&d, "PNG"); });
                // Stored after the file is written, and relative to the page's folder, so that the
                // page and its pictures can be moved together.
                it = FImagens.insert(item.Imagem, nome);
            }
            // The stylesheet places div elements only, so a picture carries its own
            // position:absolute.
            FBloco += "<img style=\"position:absolute;";
            caixa();
            FBloco += "object-fit:contain\" src=\"";
            Texto(it.value());
            FBloco += "\" alt=\"\">\n";
            break;
        }
        case TTipoElemento::Texto:
            FBloco += "<div style=\"";
            caixa();
            FBloco += "font-size:";
            TFormatoRelatorio::AcrescentarFixo(FBloco, e.TamanhoFonte, 1);
            FBloco += "pt;color:";
            Cor(e.CorTexto);
            FBloco += ";line-height:";
            // A line height equal to the box's height centres a single line of text vertically.
            Mm(r.height());
            FBloco += ';';
            if (e.Negrito)
                FBloco += "font-weight:bold;";
            if (e.Italico)
                FBloco += "font-style:italic;";
            fundoEBorda();
            if (e.Alinhamento == TAlinhamento::Direita)
                FBloco += "text-align:right;";
            else if (e.Alinhamento == TAlinhamento::Centro)
                FBloco += "text-align:center;";
            FBloco += "\">";
            Texto(item.Texto);
            FBloco += "</div>\n";
            break;
        }
    }
    FBloco += "</div>\n";
    if (FBloco.size() >= Bloco)
        Descarregar();
}

void TEscritorHtml::Concluir(const TDocumentoRelatorio&)
{
    FBloco += "</body>\n</html>\n";
    Descarregar();
}

void TExportaHtml::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo)
{
    Gravar([&](TEscritorPaginas& escritor) { TEscritorPaginas::Escrever(documento, escritor); }, arquivo);
}

void TExportaHtml::Gravar(const std::function<void(TEscritorPaginas&)>& paginas, const QString& arquivo)
{
    // Like every export, nothing is written, not even the pictures' folder, when the page's
    // own folder is missing.
    if (!QFileInfo(arquivo).dir().exists())
        throw Exception(QString(u"Não foi possível gravar o arquivo \""_s %
                                QDir::toNativeSeparators(arquivo) % u"\": a pasta não existe."_s));
    TArquivoRelatorio::Gravar(arquivo, [&](QIODevice& destino) {
        TEscritorHtml escritor(destino, arquivo);
        paginas(escritor);
    });
}
