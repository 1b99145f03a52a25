/*
 * Writes a dataset to disk as an Excel workbook in XML, encoded in UTF-16. The column list comes
 * from a grid's header or from the dataset's visible fields, and the four-argument
 * GravarPlanilhaExcel filters it and walks the rows. Each value passes through celula, which picks
 * the cell's type and style from the field's type, and the lines gather in a buffer that is
 * flushed into a QSaveFile. The target file is replaced only by the commit at the end, so an
 * exception thrown before that leaves an earlier file of the same name as it was.
 */
#include "frame/grid/uPlanilhaExcel.h"

#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"

#include <QDir>
#include <QHeaderView>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {
// The text as XML content. Characters that XML does not allow anywhere (control characters
// other than tab, line feed and carriage return, such as the group separator 0x1D of GS1
// bar codes; unpaired surrogates; U+FFFE and U+FFFF) are dropped: a file holding one is
// refused whole by spreadsheet programs.
QString escapar(const QString& texto, bool atributo = false)
{
    QString s;
    s.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // A valid surrogate pair is copied whole and the index moves past its second half;
        // otherwise the next test would drop both halves as unpaired.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            s += c;
            s += texto[++i];
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF ||
                   (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')) {
            continue;
        } else if (c == u'&') {
            s += u"&amp;"_s;
        } else if (c == u'<') {
            s += u"&lt;"_s;
        } else if (c == u'>') {
            s += u"&gt;"_s;
        } else if (atributo && c == u'"') {
            // A double quote ends an attribute value, but is plain text in element content, so it
            // is escaped for attributes only.
            s += u"&quot;"_s;
        } else {
            s += c;
        }
    }
    return s;
}

// Numbers go with a decimal point: a Number cell with a decimal comma is refused by
// spreadsheet programs.
QString numero(const QVariant& v)
{
    // Fifteen significant digits keep binary noise out: 0.1 is written as 0.1. Very large values
    // switch to an exponent, such as 1e+15. A fraction survives only when the variant holds a
    // double, since other types are read as whole numbers.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return QString::number(v.toLongLong());
}

QString celula(const TFieldDef& campo, const QVariant& v)
{
    static const QString fim = u"</ss:Data></ss:Cell>"_s;
    if (v.isNull() && campo.DataType != ftString)
        // No value: an empty text cell (an empty Number or DateTime cell is refused).
        return u"<ss:Cell><ss:Data ss:Type=\"String\">"_s + fim;
    switch (campo.DataType) {
    case ftInteger:
    case ftLargeint:
    case ftFloat:
        return u"<ss:Cell ss:StyleID=\"Numero\"><ss:Data ss:Type=\"Number\">"_s + numero(v) + fim;
    case ftCurrency:
        return u"<ss:Cell ss:StyleID=\"Moeda\"><ss:Data ss:Type=\"Number\">"_s + numero(v) + fim;
    case ftBoolean:
        return u"<ss:Cell><ss:Data ss:Type=\"Boolean\">"_s + (v.toBool() ? u"1"_s : u"0"_s) + fim;
    case ftDate:
        return u"<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">"_s +
               v.toDate().toString(u"yyyy-MM-dd"_s) + fim;
    case ftTime:
        // A time alone is written on the spreadsheet's day zero, so the time survives.
        return u"<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">1899-12-31T"_s +
               v.toTime().toString(u"HH:mm:ss.zzz"_s) + fim;
    case ftDateTime:
        return u"<ss:Cell ss:StyleID=\"Data\"><ss:Data ss:Type=\"DateTime\">"_s +
               v.toDateTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + fim;
    // Text takes the common path below, null included, so TField::Texto decides what a null string
    // shows.
    case ftString:
        break;
    }
    return u"<ss:Cell><ss:Data ss:Type=\"String\">"_s + escapar(TField::Texto(campo, v)) + fim;
}

// Writes lines in UTF-16 little-endian, each ended by CR LF.
class TEscritorLinhas
{
public:
    explicit TEscritorLinhas(QSaveFile& arquivo) : FArquivo(arquivo), FCodificador(QStringConverter::Utf16LE)
    {
        // The byte order mark comes before the first line. The XML declaration names no encoding,
        // so these two bytes are what tells a reader that the text is UTF-16 little-endian.
        FBuffer.append("\xFF\xFE", 2);
    }
    void Linha(const QString& texto)
    {
        FBuffer += FCodificador(texto);
        FBuffer += FCodificador(u"\r\n");
        // Flushing at 65536 bytes (1 << 16) keeps memory low on long datasets without a write for
        // each line.
        if (FBuffer.size() >= 1 << 16)
            Descarregar();
    }
    void Descarregar()
    {
        // A short write counts as a failure too. The buffer is emptied only after the whole block
        // went out.
        if (FArquivo.write(FBuffer) != FBuffer.size())
            throw Exception(u"Erro ao gravar o arquivo \""_s + QDir::toNativeSeparators(FArquivo.fileName()) +
                            u"\": "_s + FArquivo.errorString());
        FBuffer.clear();
    }

private:
    // The file is borrowed, not owned: it must be open already and outlive the writer.
    QSaveFile& FArquivo;
    QStringEncoder FCodificador;
    QByteArray FBuffer;
};

// Ties the disabled state to a scope, so the controls are enabled again even when a write throws
// halfway through the rows.
struct TControlesDesligados
{
    TClientDataSet& D;
    explicit TControlesDesligados(TClientDataSet& d) : D(d) { D.DisableControls(); }
    ~TControlesDesligados() { D.EnableControls(); }
};

// The selection columns are marks of the window, not data.
bool colunaDeMarcacao(const QString& campo)
{
    // The comparison is exact, case included.
    return campo == u"Ativo"_s || campo == u"Excluir"_s || campo == u"Remover"_s;
}
} // namespace

// Walks the header from left to right and turns each visual position back into the model's column,
// which then serves as the field index. A header dragged into the order 2, 0, 1 therefore gives
// Campo 2, 0, 1. This needs a model whose columns follow the dataset's field order. A grid without
// a model gives an empty list.
QList<TColunaPlanilha> ColunasDaGrade(const QTableView& pGrade)
{
    QList<TColunaPlanilha> colunas;
    const QAbstractItemModel* modelo = pGrade.model();
    if (!modelo)
        return colunas;
    const QHeaderView* titulos = pGrade.horizontalHeader();
    for (int visual = 0; visual < titulos->count(); ++visual) {
        const int campo = titulos->logicalIndex(visual);
        if (campo >= 0 && !titulos->isSectionHidden(campo))
            colunas.append({campo, modelo->headerData(campo, Qt::Horizontal, Qt::DisplayRole).toString()});
    }
    return colunas;
}

// Builds the default list and passes it on. Check columns may still be in it, as the other
// overload removes them.
void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo, const QString& pNomePlanilha)
{
    QList<TColunaPlanilha> colunas;
    for (int c = 0; c < pDados.FieldCount(); ++c)
        if (pDados.FieldDef(c).Visible)
            colunas.append({c, pDados.FieldDef(c).Titulo()});
    GravarPlanilhaExcel(pDados, arquivo, pNomePlanilha, colunas);
}

void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo, const QString& pNomePlanilha,
                         const QList<TColunaPlanilha>& pColunas)
{
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly))
        throw Exception(u"Não foi possível criar o arquivo \""_s + QDir::toNativeSeparators(arquivo) +
                        u"\": "_s + saida.errorString());
    TEscritorLinhas e(saida);
    e.Linha(u"<?xml version=\"1.0\"?>"_s);
    e.Linha(u"<ss:Workbook"_s);
    e.Linha(u" xmlns:x=\"urn:schemas-microsoft-com:office:excel\""_s);
    e.Linha(u" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"_s);
    // The four style IDs below are referred to by name in celula and in the title row, so a
    // renamed ID must change there as well.
    e.Linha(u"<ss:Styles>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>"_s);
    e.Linha(u"</ss:Styles>"_s);
    if (pDados.Active()) {
        // Lives to the end of this block, so the move to the last record also happens with the
        // controls disabled.
        TControlesDesligados desligados(pDados);
        pDados.CheckBrowseMode();
        QList<TColunaPlanilha> colunas;
        // Indexes outside the dataset, such as the default Campo of -1, are dropped before
        // FieldDef sees them. Titles and values then run over the same filtered list, which keeps
        // each title above its own column.
        for (const TColunaPlanilha& c : pColunas)
            if (c.Campo >= 0 && c.Campo < pDados.FieldCount() &&
                !colunaDeMarcacao(pDados.FieldDef(c.Campo).Name))
                colunas.append(c);
        e.Linha(u"<ss:Worksheet ss:Name=\""_s + escapar(pNomePlanilha, true) + u"\">"_s);
        e.Linha(u"<ss:Table>"_s);
        e.Linha(u"<ss:Row>"_s);
        for (const TColunaPlanilha& c : std::as_const(colunas))
            e.Linha(u"<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">"_s + escapar(c.Titulo) +
                    u"</ss:Data></ss:Cell>"_s);
        e.Linha(u"</ss:Row>"_s);
        for (int linha = 0; linha < pDados.RecordCount(); ++linha) {
            e.Linha(u"<ss:Row>"_s);
            for (const TColunaPlanilha& c : std::as_const(colunas))
                e.Linha(celula(pDados.FieldDef(c.Campo), pDados.Valor(linha, c.Campo)));
            e.Linha(u"</ss:Row>"_s);
        }
        e.Linha(u"</ss:Table>"_s);
        e.Linha(u"</ss:Worksheet>"_s);
        // The dataset is left at its end, as after reading it through.
        pDados.Last();
    }
    e.Linha(u"</ss:Workbook>"_s);
    // The last block is normally below the flush limit and still in memory, so it has to be
    // written before the commit.
    e.Descarregar();
    if (!saida.commit())
        throw Exception(u"Erro ao gravar o arquivo \""_s + QDir::toNativeSeparators(arquivo) + u"\": "_s +
                        saida.errorString());
}
