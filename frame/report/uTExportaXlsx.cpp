#include "frame/report/uTExportaXlsx.h"

#include "frame/core/uException.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTFormatoRelatorio.h"
#include "frame/report/uTGradeRelatorio.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

lxw_color_t Cor(const QColor& c)
{
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

} // namespace

void TExportaXlsx::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo)
{
    // The library writes to a file name of its own; it writes into a private temporary
    // folder and the finished file is then copied to its place whole.
    QTemporaryDir temp;
    if (!temp.isValid())
        throw Exception(QString(u"Não foi possível criar uma pasta temporária: "_s % temp.errorString()));
    const QByteArray caminho = temp.filePath(u"relatorio.xlsx"_s).toLocal8Bit();
    lxw_workbook* wb = workbook_new(caminho.constData());
    if (!wb)
        throw Exception(u"Não foi possível criar a planilha."_s);
    const QByteArray nomeFolha = documento.Titulo().left(31).isEmpty()
                                     ? QByteArrayLiteral("Relatorio")
                                     : QString(documento.Titulo().left(31))
                                           .replace(QRegularExpression(u"[\\[\\]:*?/\\\\]"_s), u"_"_s)
                                           .toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, nomeFolha.constData());

    const TGradeRelatorio grade(documento);
    QHash<QString, lxw_format*> formatos;
    auto formato = [&](const TEstilo& e, const QString& numero) {
        const QString chave = QString::number(e.Negrito) % QString::number(e.Italico) % e.CorTexto.name() %
                              (e.CorFundo.isValid() ? e.CorFundo.name() : QString()) %
                              QString::number(int(e.Alinhamento)) % numero;
        if (lxw_format* f = formatos.value(chave))
            return f;
        lxw_format* f = workbook_add_format(wb);
        if (e.Negrito)
            format_set_bold(f);
        if (e.Italico)
            format_set_italic(f);
        if (e.CorTexto != QColor(Qt::black))
            format_set_font_color(f, Cor(e.CorTexto));
        if (e.CorFundo.isValid())
            format_set_bg_color(f, Cor(e.CorFundo));
        if (e.Alinhamento == TAlinhamento::Direita)
            format_set_align(f, LXW_ALIGN_RIGHT);
        else if (e.Alinhamento == TAlinhamento::Centro)
            format_set_align(f, LXW_ALIGN_CENTER);
        if (!numero.isEmpty())
            format_set_num_format(f, numero.toUtf8().constData());
        formatos.insert(chave, f);
        return f;
    };

    for (int c = 0; c < grade.Colunas(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(2.0, grade.Largura(c) / 2.0), nullptr);
    QList<lxw_row_t> quebras;
    lxw_row_t linha = 0;
    for (const TLinhaGrade& l : grade.Linhas()) {
        if (l.NovaPagina)
            quebras << linha;
        for (const auto& [coluna, item] : l.Celulas) {
            if (TFormatoRelatorio::EhNumero(item->Valor)) {
                // Keep the printed number of decimals as the cell's number format.
                const int virgula = int(item->Texto.lastIndexOf(u','));
                const int casas = virgula < 0 ? 0 : int(item->Texto.size()) - virgula - 1;
                const QString num = casas > 0 ? QString(u"#,##0."_s % QString(casas, u'0')) : u"0"_s;
                worksheet_write_number(ws, linha, lxw_col_t(coluna), item->Valor.toDouble(),
                                       formato(item->Estilo, num));
            } else if (!item->Texto.isEmpty()) {
                worksheet_write_string(ws, linha, lxw_col_t(coluna), item->Texto.toUtf8().constData(),
                                       formato(item->Estilo, {}));
            }
        }
        ++linha;
    }
    // Pictures of the first page (the logo of the header) at the top left.
    QList<QByteArray> pngs;
    for (const TItemDocumento& item :
         documento.Paginas() > 0 ? documento.Pagina(0).Itens : QList<TItemDocumento>())
        if (item.Tipo == TTipoElemento::Imagem && !documento.Imagem(item.Imagem).isNull()) {
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            documento.Imagem(item.Imagem).save(&b, "PNG");
            pngs << png;
            worksheet_insert_image_buffer(ws, 0, lxw_col_t(grade.Colunas()),
                                          reinterpret_cast<const unsigned char*>(pngs.last().constData()),
                                          size_t(pngs.last().size()));
        }
    std::vector<lxw_row_t> q(quebras.cbegin(), quebras.cend());
    q.push_back(0);
    if (q.size() > 1)
        worksheet_set_h_pagebreaks(ws, q.data());
    const lxw_error erro = workbook_close(wb);
    if (erro != LXW_NO_ERROR)
        throw Exception(QString(u"Não foi possível gravar a planilha \""_s % arquivo % u"\": "_s %
                                QString::fromUtf8(lxw_strerror(erro))));
    QFile gerado(temp.filePath(u"relatorio.xlsx"_s));
    if (!gerado.open(QIODevice::ReadOnly))
        throw Exception(QString(u"Não foi possível ler a planilha gerada: "_s % gerado.errorString()));
    TArquivoRelatorio::Gravar(arquivo, gerado.readAll());
}
