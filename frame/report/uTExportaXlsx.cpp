/*
 * Writes a report as a spreadsheet with libxlsxwriter, one sheet row for each row of the report's
 * grid. Iniciar creates the workbook in a temporary folder and sets the column widths, Pagina adds
 * the rows of a page below those before it, and Concluir closes the workbook and copies the
 * finished file to its place. The state that lasts between these calls, such as the next row, the
 * formats already made and the page breaks, lives in TDados. Cells with a numeric value go out as
 * numbers, the others as text.
 */
#include "frame/report/uTExportaXlsx.h"

#include "frame/core/uException.h"
#include "frame/report/uTArquivoRelatorio.h"
#include "frame/report/uTFormatoRelatorio.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

lxw_color_t Cor(const QColor& c)
{
    // Packs the colour as 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

// What tells two cell formats apart, packed: text and background colours, whether there is
// a background, bold, italic, alignment, and the decimals of a number (-1: a text).
quint64 ChaveDoFormato(const TEstilo& e, int casas)
{
    // Bits 0-23 hold the text colour, 24-47 the background, 48 its presence, 49 bold, 50 italic,
    // 51-52 the alignment and 53-58 the decimals plus one. Bit 48 tells a black background from
    // none. A style property that starts to affect Formato must be added here too, or differing
    // cells would share a format.
    return quint64(Cor(e.CorTexto)) | quint64(e.CorFundo.isValid() ? Cor(e.CorFundo) : 0) << 24 |
           quint64(e.CorFundo.isValid()) << 48 | quint64(e.Negrito) << 49 | quint64(e.Italico) << 50 |
           quint64(int(e.Alinhamento) & 3) << 51 | quint64(std::clamp(casas + 1, 0, 63)) << 53;
}

} // namespace

// State of one spreadsheet being written. Folha and the formats belong to Livro and are released
// with it, so none may be used once the workbook is closed.
struct TEscritorXlsx::TDados
{
    TDados(QString arquivo, TGradeRelatorio grade, bool memoriaConstante)
        : Arquivo(std::move(arquivo)), Grade(std::move(grade)), MemoriaConstante(memoriaConstante)
    {
    }

    QString Arquivo;
    TGradeRelatorio Grade;
    bool MemoriaConstante = false;
    // Removes the folder and what is in it when the writer is destroyed.
    QTemporaryDir Temp;
    // Owned by the writer from Iniciar until Concluir closes it; null outside that span.
    lxw_workbook* Livro = nullptr;
    lxw_worksheet* Folha = nullptr;
    QHash<quint64, lxw_format*> Formatos;
    std::vector<lxw_row_t> Quebras;
    // Next sheet row to write, counted from 0 and carried on from page to page.
    lxw_row_t Linha = 0;
    // Keeps the PNG bytes alive for as long as the writer, since the library is given a pointer to
    // them.
    QList<QByteArray> Imagens;
    QStringEncoder Utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    QByteArray Texto;

    lxw_format* Formato(const TEstilo& e, int casas);
    // The text as a C string, in a buffer that serves every cell.
    const char* EmUtf8(const QString& texto);
};

lxw_format* TEscritorXlsx::TDados::Formato(const TEstilo& e, int casas)
{
    // Formats are made once per look and shared by the cells, instead of adding one to the
    // workbook for every cell.
    const quint64 chave = ChaveDoFormato(e, casas);
    if (lxw_format* f = Formatos.value(chave))
        return f;
    // A text in the sheet's own look takes no format: the library would look a format equal
    // to its default up again for every cell.
    if (casas < 0 && !e.Negrito && !e.Italico && e.CorTexto == QColor(Qt::black) && !e.CorFundo.isValid() &&
        e.Alinhamento == TAlinhamento::Esquerda)
        return nullptr;
    lxw_format* f = workbook_add_format(Livro);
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
    // A number keeps its printed decimals as the cell's number format.
    if (casas >= 0)
        format_set_num_format(f, casas > 0 ? QByteArray("#,##0." + QByteArray(casas, '0')).constData() : "0");
    Formatos.insert(chave, f);
    return f;
}

const char* TEscritorXlsx::TDados::EmUtf8(const QString& texto)
{
    // One byte more than the worst case, for the closing zero. The pointer returned holds until
    // the next call, which overwrites the buffer.
    Texto.resize(Utf8.requiredSpace(texto.size()) + 1);
    char* fim = Utf8.appendToBuffer(Texto.data(), texto);
    *fim = '\0';
    return Texto.constData();
}

TEscritorXlsx::TEscritorXlsx(QString arquivo, TGradeRelatorio grade, bool memoriaConstante)
    : D(std::make_unique<TDados>(std::move(arquivo), std::move(grade), memoriaConstante))
{
}

TEscritorXlsx::~TEscritorXlsx()
{
    // Reached with a workbook still open when writing stopped before Concluir. It is freed here,
    // before D goes and Temp removes the folder with the library's working files.
    if (D->Livro)
        lxw_workbook_free(D->Livro);
}

void TEscritorXlsx::Iniciar(const TDocumentoRelatorio& documento)
{
    // The library writes to a file name of its own; it writes into a private temporary
    // folder (its working files too) and the finished file is then copied to its place.
    if (!D->Temp.isValid())
        throw Exception(QString(u"Não foi possível criar uma pasta temporária: "_s % D->Temp.errorString()));
    const QByteArray caminho = D->Temp.filePath(u"relatorio.xlsx"_s).toLocal8Bit();
    QByteArray pasta = D->Temp.path().toLocal8Bit();
    lxw_workbook_options opcoes{};
    opcoes.constant_memory = D->MemoriaConstante ? LXW_TRUE : LXW_FALSE;
    opcoes.tmpdir = pasta.data();
    D->Livro = workbook_new_opt(caminho.constData(), &opcoes);
    if (!D->Livro)
        throw Exception(u"Não foi possível criar a planilha."_s);
    // A sheet name takes at most 31 characters and none of []:*?/\, so "Vendas 01/02" becomes
    // "Vendas 01_02". An empty title falls back to "Relatorio".
    const QByteArray nomeFolha = documento.Titulo().left(31).isEmpty()
                                     ? QByteArrayLiteral("Relatorio")
                                     : QString(documento.Titulo().left(31))
                                           .replace(QRegularExpression(u"[\\[\\]:*?/\\\\]"_s), u"_"_s)
                                           .toUtf8();
    D->Folha = workbook_add_worksheet(D->Livro, nomeFolha.constData());
    // Half the grid's width, and no less than 2: a column 50 wide gets 25, one 3 wide gets 2.
    for (int c = 0; c < D->Grade.Colunas(); ++c)
        worksheet_set_column(D->Folha, lxw_col_t(c), lxw_col_t(c), std::max(2.0, D->Grade.Largura(c) / 2.0),
                             nullptr);
}

void TEscritorXlsx::Pagina(const TDocumentoRelatorio& documento, int pagina)
{
    lxw_worksheet* ws = D->Folha;
    for (const TLinhaGrade& l : D->Grade.Linhas(documento, pagina)) {
        // The sheet keeps the first breaks only (the most a spreadsheet takes).
        if (l.NovaPagina && D->Quebras.size() < LXW_BREAKS_MAX)
            D->Quebras.push_back(D->Linha);
        for (const auto& [coluna, item] : l.Celulas) {
            if (TFormatoRelatorio::EhNumero(item->Valor)) {
                // The decimals are counted on the printed text, after its last comma: "1.234,50"
                // has 2, "12" has 0. The cell itself receives the full value, so sums in the sheet
                // do not use the rounded text.
                const int virgula = int(item->Texto.lastIndexOf(u','));
                const int casas = virgula < 0 ? 0 : int(item->Texto.size()) - virgula - 1;
                worksheet_write_number(ws, D->Linha, lxw_col_t(coluna), item->Valor.toDouble(),
                                       D->Formato(item->Estilo, casas));
            } else if (!item->Texto.isEmpty()) {
                worksheet_write_string(ws, D->Linha, lxw_col_t(coluna), D->EmUtf8(item->Texto),
                                       D->Formato(item->Estilo, -1));
            }
        }
        // If page one fills rows 0 to 39, page two starts at 40, which is also the break kept for
        // a row marked NovaPagina. The rows must go upwards: in constant memory mode the library
        // lets a row go once a later one begins.
        ++D->Linha;
    }
    if (pagina > 0)
        return;
    // Pictures of the first page (the logo of the header) at the top left.
    for (const TItemDocumento& item : documento.Pagina(0).Itens)
        if (item.Tipo == TTipoElemento::Imagem && !documento.Imagem(item.Imagem).isNull()) {
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            documento.Imagem(item.Imagem).save(&b, "PNG");
            D->Imagens << png;
            // Columns count from 0, so Colunas() is the first one after the grid: with 5 columns
            // of text (A to E), the picture starts at F1.
            worksheet_insert_image_buffer(
                ws, 0, lxw_col_t(D->Grade.Colunas()),
                reinterpret_cast<const unsigned char*>(D->Imagens.last().constData()),
                size_t(D->Imagens.last().size()));
        }
}

void TEscritorXlsx::Concluir(const TDocumentoRelatorio&)
{
    std::vector<lxw_row_t> q = D->Quebras;
    // The library reads the breaks up to a 0, which ends the list. A list holding just that 0
    // means no breaks, and the call is skipped.
    q.push_back(0);
    if (q.size() > 1)
        worksheet_set_h_pagebreaks(D->Folha, q.data());
    // workbook_close frees the workbook even when it fails, so the pointer is cleared first;
    // otherwise the destructor would free it a second time.
    lxw_workbook* livro = std::exchange(D->Livro, nullptr);
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw Exception(QString(u"Não foi possível gravar a planilha \""_s % D->Arquivo % u"\": "_s %
                                QString::fromUtf8(lxw_strerror(erro))));
    // The file can be read only now, as the library puts it together on closing.
    QFile gerado(D->Temp.filePath(u"relatorio.xlsx"_s));
    if (!gerado.open(QIODevice::ReadOnly))
        throw Exception(QString(u"Não foi possível ler a planilha gerada: "_s % gerado.errorString()));
    // Copied in pieces: the file may be large.
    TArquivoRelatorio::Gravar(D->Arquivo, [&](QIODevice& destino) {
        QByteArray bloco;
        // An empty read ends the copy. A short write stops it early, and the error is left in the
        // device for TArquivoRelatorio.
        while (!(bloco = gerado.read(1 << 16)).isEmpty())
            if (destino.write(bloco) != bloco.size())
                break;
    });
}

// The grid is worked out from the whole document before the first page, because Iniciar sets the
// column widths ahead of the rows.
void TExportaXlsx::Gravar(const TDocumentoRelatorio& documento, const QString& arquivo, bool memoriaConstante)
{
    TEscritorXlsx escritor(arquivo, TGradeRelatorio(documento), memoriaConstante);
    TEscritorPaginas::Escrever(documento, escritor);
}
