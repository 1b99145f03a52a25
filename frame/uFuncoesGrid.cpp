#include "frame/uFuncoesGrid.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QSaveFile>
#include <QStringEncoder>
#include <QStyle>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;

void ExibirCheckBox(TDBGrid* pGrid, const QString& pColuna)
{
    pGrid->setColunaCheckBox(pColuna);
}

namespace {
class TMarcacaoComEspaco : public QObject
{
public:
    TMarcacaoComEspaco(TDBGrid* grid, const QString& campo) : QObject(grid), FGrid(grid), FCampo(campo) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space &&
            static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
            if (TClientDataSet* dados = FGrid->DataSet(); dados && dados->Active())
                SelecionarRegistro(*dados, FCampo);
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    TDBGrid* FGrid;
    QString FCampo;
};
} // namespace

void MarcarComEspaco(TDBGrid* pGrid, const QString& pCampo)
{
    pGrid->installEventFilter(new TMarcacaoComEspaco(pGrid, pCampo));
}

void CarregarListaMarcacao(TDBGrid* pGrid, TClientDataSet& pDataSet, const TDataPacket& pLista,
                           const QString& pCampoCodigo, const QString& pCampoNome, const QString& pTitulo)
{
    pDataSet.SetData(pLista);
    pDataSet.FieldByName(u"Ativo"_s).setDisplayLabel(u"."_s);
    pDataSet.FieldByName(pCampoCodigo).setVisible(false);
    pDataSet.FieldByName(pCampoNome).setDisplayLabel(pTitulo);
    pDataSet.setIndexFieldNames(pCampoNome);
    pDataSet.First();
    pGrid->setColunaCheckBox(u"Ativo"_s);
    pGrid->setColumnWidth(pDataSet.FieldByName(u"Ativo"_s).Index(), 30);
    pGrid->horizontalHeader()->setStretchLastSection(true);
}

void MarcarTodos(TClientDataSet& pDataSet, const QString& pCampo, bool marcado)
{
    if (!pDataSet.Active() || pDataSet.IsEmpty())
        return;
    TField& campo = pDataSet.FieldByName(pCampo);
    const int atual = pDataSet.RecNo();
    pDataSet.DisableControls();
    const auto religar = qScopeGuard([&pDataSet] { pDataSet.EnableControls(); });
    for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next()) {
        pDataSet.Edit();
        campo.setAsInteger(marcado ? 1 : 0);
        pDataSet.Post();
    }
    pDataSet.SetRecNo(atual);
}

// ---------------------------------------------------------------- spreadsheet export

namespace {
TEscolhaArquivo& escolhaArquivo()
{
    static TEscolhaArquivo escolha;
    return escolha;
}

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
        FBuffer.append("\xFF\xFE", 2);
    }
    void Linha(const QString& texto)
    {
        FBuffer += FCodificador(texto);
        FBuffer += FCodificador(u"\r\n");
        if (FBuffer.size() >= 1 << 16)
            Descarregar();
    }
    void Descarregar()
    {
        if (FArquivo.write(FBuffer) != FBuffer.size())
            throw Exception(u"Erro ao gravar o arquivo \""_s + QDir::toNativeSeparators(FArquivo.fileName()) +
                            u"\": "_s + FArquivo.errorString());
        FBuffer.clear();
    }

private:
    QSaveFile& FArquivo;
    QStringEncoder FCodificador;
    QByteArray FBuffer;
};

struct TControlesDesligados
{
    TClientDataSet& D;
    explicit TControlesDesligados(TClientDataSet& d) : D(d) { D.DisableControls(); }
    ~TControlesDesligados() { D.EnableControls(); }
};
} // namespace

void DefinirEscolhaArquivoExportacao(TEscolhaArquivo escolha)
{
    escolhaArquivo() = std::move(escolha);
}

void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo)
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
    e.Linha(u"<ss:Styles>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Titulo\"><ss:Font ss:Color=\"#000000\" ss:Bold=\"1\"/></ss:Style>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Numero\"><ss:NumberFormat ss:Format=\"General Number\"/></ss:Style>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Moeda\"><ss:NumberFormat ss:Format=\"Currency\"/></ss:Style>"_s);
    e.Linha(u"<ss:Style ss:ID=\"Data\"><ss:NumberFormat ss:Format=\"General Date\"/></ss:Style>"_s);
    e.Linha(u"</ss:Styles>"_s);
    if (pDados.Active()) {
        TControlesDesligados desligados(pDados);
        pDados.CheckBrowseMode();
        QList<int> campos;
        for (int c = 0; c < pDados.FieldCount(); ++c) {
            const TFieldDef& d = pDados.FieldDef(c);
            if (d.Visible && d.Name != u"Ativo"_s && d.Name != u"Excluir"_s && d.Name != u"Remover"_s)
                campos.append(c);
        }
        e.Linha(u"<ss:Worksheet ss:Name=\""_s + escapar(TituloDaAplicacao(), true) + u"\">"_s);
        e.Linha(u"<ss:Table>"_s);
        e.Linha(u"<ss:Row>"_s);
        for (int c : campos)
            e.Linha(u"<ss:Cell ss:StyleID=\"Titulo\"><ss:Data ss:Type=\"String\">"_s +
                    escapar(pDados.FieldDef(c).Titulo()) + u"</ss:Data></ss:Cell>"_s);
        e.Linha(u"</ss:Row>"_s);
        for (int linha = 0; linha < pDados.RecordCount(); ++linha) {
            e.Linha(u"<ss:Row>"_s);
            for (int c : campos)
                e.Linha(celula(pDados.FieldDef(c), pDados.Valor(linha, c)));
            e.Linha(u"</ss:Row>"_s);
        }
        e.Linha(u"</ss:Table>"_s);
        e.Linha(u"</ss:Worksheet>"_s);
        // The dataset is left at its end, as after reading it through.
        pDados.Last();
    }
    e.Linha(u"</ss:Workbook>"_s);
    e.Descarregar();
    if (!saida.commit())
        throw Exception(u"Erro ao gravar o arquivo \""_s + QDir::toNativeSeparators(arquivo) + u"\": "_s +
                        saida.errorString());
}

void ExportarExcel(TClientDataSet& pDados)
{
    QString arquivo;
    if (escolhaArquivo()) {
        arquivo = escolhaArquivo()();
    } else {
        QFileDialog dialogo(QApplication::activeWindow(), u"Exportar Consulta"_s, QDir::currentPath(),
                            u"Planilha Excel (*.xls)"_s);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setDefaultSuffix(u"xls"_s);
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            arquivo = dialogo.selectedFiles().constFirst();
    }
    if (arquivo.isEmpty())
        return;
    GravarPlanilhaExcel(pDados, arquivo);
    TDialogo::Mensagem(u"Exportação realizada com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao);
}

QLabel* RotuloLegenda(const QString& pTexto, const QColor& pCor, QWidget* pPai)
{
    auto* rotulo = new QLabel(pTexto, pPai);
    rotulo->setAutoFillBackground(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::Window, pCor);
    paleta.setColor(QPalette::WindowText, Qt::black);
    rotulo->setPalette(paleta);
    return rotulo;
}
