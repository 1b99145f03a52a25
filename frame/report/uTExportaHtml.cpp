#include "frame/report/uTExportaHtml.h"

#include "frame/core/uException.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTProgressoRelatorio.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {
QString Mm(double v)
{
    return QString::number(v, 'f', 2) + u"mm"_s;
}

QString Cor(const QColor& c)
{
    return c.name(QColor::HexRgb);
}
} // namespace

void TExportaHtml::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo)
{
    const QFileInfo info(arquivo);
    // Like every export, nothing is written, not even the pictures' folder, when the page's
    // own folder is missing.
    if (!info.dir().exists())
        throw Exception(QString(u"Não foi possível gravar o arquivo \""_s %
                                QDir::toNativeSeparators(arquivo) % u"\": a pasta não existe."_s));
    const QString pastaImagens = info.completeBaseName() + u"_arquivos"_s;
    QHash<QString, QString> imagens; // document key -> relative file
    const QSizeF tam = documento.TamanhoPagina();

    QString html =
        u"<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s %
        documento.Titulo().toHtmlEscaped() %
        u"</title>\n<style>\nbody{background:#808080;margin:0;padding:8px;}\n"
        u".pagina{position:relative;background:#fff;margin:0 auto 8px auto;overflow:hidden;width:"_s %
        Mm(tam.width()) % u";height:"_s % Mm(tam.height()) %
        u";}\n.pagina div{position:absolute;overflow:hidden;white-space:nowrap;box-sizing:border-box;"
        u"font-family:'DejaVu Sans',Arial,sans-serif;}\n</style>\n</head>\n<body>\n"_s;
    for (int p = 0; p < documento.Paginas(); ++p) {
        html += u"<div class=\"pagina\" id=\"pagina"_s % QString::number(p + 1) % u"\">\n"_s;
        for (const TItemDocumento& item : documento.Pagina(p).Itens) {
            const QRectF& r = item.Area;
            QString estilo = u"left:"_s % Mm(r.left()) % u";top:"_s % Mm(r.top()) % u";width:"_s %
                             Mm(r.width()) % u";height:"_s % Mm(std::max(r.height(), 0.2)) % u';';
            const TEstilo& e = item.Estilo;
            switch (item.Tipo) {
            case TTipoElemento::Linha:
                html += u"<div style=\""_s % estilo % u"border-top:1px solid "_s % Cor(e.CorTexto) %
                        u"\"></div>\n"_s;
                break;
            case TTipoElemento::Retangulo:
                html +=
                    u"<div style=\""_s % estilo %
                    (e.CorFundo.isValid() ? QString(u"background:"_s % Cor(e.CorFundo) % u';') : QString()) %
                    (e.Borda ? u"border:1px solid #000;"_s : QString()) % u"\"></div>\n"_s;
                break;
            case TTipoElemento::Imagem: {
                const QImage& img = documento.Imagem(item.Imagem);
                if (img.isNull())
                    break;
                if (!imagens.contains(item.Imagem)) {
                    const QString nome =
                        pastaImagens % u"/imagem"_s % QString::number(imagens.size() + 1) % u".png"_s;
                    if (!QDir(info.path()).exists(pastaImagens) && !QDir(info.path()).mkdir(pastaImagens))
                        throw Exception(
                            QString(u"Não foi possível criar a pasta \""_s % pastaImagens % u"\"."_s));
                    TArquivoRelatorio::Gravar(info.path() % u'/' % nome,
                                              [&](QIODevice& d) { img.save(&d, "PNG"); });
                    imagens.insert(item.Imagem, nome);
                }
                html += u"<img style=\"position:absolute;"_s % estilo % u"object-fit:contain\" src=\""_s %
                        imagens.value(item.Imagem).toHtmlEscaped() % u"\" alt=\"\">\n"_s;
                break;
            }
            case TTipoElemento::Texto: {
                estilo += u"font-size:"_s % QString::number(e.TamanhoFonte, 'f', 1) % u"pt;color:"_s %
                          Cor(e.CorTexto) % u";line-height:"_s % Mm(r.height()) % u';';
                if (e.Negrito)
                    estilo += u"font-weight:bold;"_s;
                if (e.Italico)
                    estilo += u"font-style:italic;"_s;
                if (e.CorFundo.isValid())
                    estilo += u"background:"_s % Cor(e.CorFundo) % u';';
                if (e.Borda)
                    estilo += u"border:1px solid #000;"_s;
                if (e.Alinhamento == TAlinhamento::Direita)
                    estilo += u"text-align:right;"_s;
                else if (e.Alinhamento == TAlinhamento::Centro)
                    estilo += u"text-align:center;"_s;
                html += u"<div style=\""_s % estilo % u"\">"_s % item.Texto.toHtmlEscaped() % u"</div>\n"_s;
                break;
            }
            }
        }
        html += u"</div>\n"_s;
        TProgressoRelatorio::Avancar(p + 1, documento.Paginas());
    }
    html += u"</body>\n</html>\n"_s;
    TArquivoRelatorio::Gravar(arquivo, html.toUtf8());
}
