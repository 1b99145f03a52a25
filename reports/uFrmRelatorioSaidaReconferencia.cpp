/*
 * Compares checked and rechecked quantities of outbound orders in a cube, a chart page and a
 * print. PesquisarRegistros turns the period, user and sector into one query that fills
 * cdsRelatorio, and GerarGrafico and Imprimir both work from those rows. The chart is built
 * lazily, when its tab is opened or when a search ends with that tab in front; it fills six small
 * tables and writes an HTML page that AbrirGrafico then opens. The title list, FGrades, FTabelas
 * and the chart's packets are matched by position, so their order must stay the same.
 */
#include "reports/uFrmRelatorioSaidaReconferencia.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/data/uClientDataSet.h"
#include "frame/uFrmUsuarioPesquisar.h"
#include "frame/uTUsuario.h"
#include "masterdata/uTEnderecoSetor.h"
#include "outbound/uTSaida.h"
#include "reports/uFrmQrpSaidaReconferencia.h"
#include "reports/uIndicadoresCubo.h"
#include "reports/uTGraficoReconferencia.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

namespace {
// Holds the replaceable page opener, one for all windows of this class. Being a static inside the
// function, it is built at the first call, so it can be set before a window exists.
TfrmRelatorioSaidaReconferencia::TAbrirPagina& abrirPagina()
{
    static TfrmRelatorioSaidaReconferencia::TAbrirPagina a;
    return a;
}

// The titles follow the order of the tabelas array in GerarGrafico: entry 3, "Análise dos
// Volumes", heads the table filled from CdsVolumesLines.
const char16_t* const TitulosTabelas[] = {u"Volumes conferido",   u"Itens Conferido",  u"Unidades Conferida",
                                          u"Análise dos Volumes", u"Análise de Erros", u"Itens"};
} // namespace

// Affects windows already open as well, because AbrirGrafico reads the opener at the moment of
// use. Passing an empty one brings back the desktop's default browser.
void TfrmRelatorioSaidaReconferencia::DefinirAbrirPagina(TAbrirPagina abrir)
{
    abrirPagina() = std::move(abrir);
}

// TbsAnaliseGraph is the parent of the button and label initialised after it. C++ initialises
// members in the order of their declaration, so it has to be declared before those two. It starts
// without a parent and is owned by the tab widget once addTab takes it.
TfrmRelatorioSaidaReconferencia::TfrmRelatorioSaidaReconferencia(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent), EdtCdUsuario(new QLineEdit(this)),
      BtnPesquisarUsuario(new QPushButton(u"..."_s, this)), LblUsuario(new QLabel(this)),
      CbEndSetor(new QComboBox(this)), TbsAnaliseGraph(new QWidget()),
      BtnAbrirGrafico(new QPushButton(u"Abrir no Navegador"_s, TbsAnaliseGraph)),
      LblArquivoGrafico(new QLabel(TbsAnaliseGraph))
{
    setWindowTitle(u"Relatório de Reconferência das Saídas"_s);
    EdtCdUsuario->setObjectName(u"EdtCdUsuario"_s);
    BtnPesquisarUsuario->setObjectName(u"BtnPesquisarUsuario"_s);
    LblUsuario->setObjectName(u"LblUsuario"_s);
    CbEndSetor->setObjectName(u"CbEndSetor"_s);
    TbsAnaliseGraph->setObjectName(u"TbsAnaliseGraph"_s);
    BtnAbrirGrafico->setObjectName(u"BtnAbrirGrafico"_s);
    LblArquivoGrafico->setObjectName(u"LblArquivoGrafico"_s);

    // The filters beside the period.
    auto* filtros = new QWidget(this);
    auto* linha = new QHBoxLayout(filtros);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* lblUsuarioTitulo = new QLabel(u"Usuário"_s, filtros);
    lblUsuarioTitulo->setBuddy(EdtCdUsuario);
    auto* lblSetor = new QLabel(u"Setor"_s, filtros);
    lblSetor->setBuddy(CbEndSetor);
    EdtCdUsuario->setMaximumWidth(80);
    BtnPesquisarUsuario->setFocusPolicy(Qt::NoFocus);
    BtnPesquisarUsuario->setMaximumWidth(28);
    LblUsuario->setMinimumWidth(160);
    CbEndSetor->setMinimumWidth(180);
    linha->addWidget(lblUsuarioTitulo);
    linha->addWidget(EdtCdUsuario);
    linha->addWidget(BtnPesquisarUsuario);
    linha->addWidget(LblUsuario);
    linha->addSpacing(12);
    linha->addWidget(lblSetor);
    linha->addWidget(CbEndSetor);
    linha->addStretch(1);
    // The filters join the base window's own grid, in row 1, column 2. Should that layout stop
    // being a QGridLayout, the cast gives null and they would not be placed in it.
    if (auto* grade = qobject_cast<QGridLayout*>(layout()))
        grade->addWidget(filtros, 1, 2);

    // The chart page: the six tables of the charts and the page opened in the browser.
    auto* pagina = new QGridLayout(TbsAnaliseGraph);
    // Fills two rows of three: i = 4 goes to row 1, column 1, and is named grdGrafico5. Appending
    // to FGrades in this order lets GerarGrafico find the grid of table i at index i.
    for (int i = 0; i < 6; ++i) {
        auto* grupo = new QGroupBox(QString::fromUtf16(TitulosTabelas[i]), TbsAnaliseGraph);
        auto* tabela = new QTableWidget(0, 2, grupo);
        tabela->setObjectName(u"grdGrafico"_s + QString::number(i + 1));
        tabela->setHorizontalHeaderLabels({u"Descrição"_s, u"Quantidade"_s});
        tabela->horizontalHeader()->setStretchLastSection(true);
        tabela->verticalHeader()->hide();
        tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (new QGridLayout(grupo))->addWidget(tabela);
        FGrades << tabela;
        pagina->addWidget(grupo, i / 3, i % 3);
    }
    pagina->addWidget(LblArquivoGrafico, 2, 0, 1, 2);
    pagina->addWidget(BtnAbrirGrafico, 2, 2, Qt::AlignRight);
    // Stays disabled until GerarGrafico has written a page to open.
    BtnAbrirGrafico->setEnabled(false);
    pgcRelatorio->addTab(TbsAnaliseGraph, u"Análise Gráfica da Reconferência"_s);

    TCubo& c = Cubo();
    CamposData(c, u"dtSaida"_s);
    Filtro(c, u"cdSaida"_s, u"Cód. Saída"_s);
    Filtro(c, u"nrDocumento"_s, u"Nº Documento"_s);
    Filtro(c, u"nmSaidaTipo"_s, u"Tipo de Saída"_s);
    Filtro(c, u"cdCliente"_s, u"Cód. Cliente"_s);
    Filtro(c, u"nmCliente"_s, u"Cliente"_s);
    Filtro(c, u"cdRota"_s, u"Cód. Rota"_s);
    Filtro(c, u"nmRota"_s, u"Rota"_s);
    Filtro(c, u"cdVolume"_s, u"Cód. Volume"_s);
    // Each percentage from the sums of its own cell.
    const auto percentual = [&c](const QString& nome, const QString& titulo, const QString& parte,
                                 const QString& base) {
        TCampoCubo& campo = Dado(c, nome, parte, titulo, TResumoCubo::Personalizado, FormatoPercentual());
        // The names are captured by value because the cube calls this after the constructor has
        // returned. The "fld" prefix turns a column into the name of its sum:
        // qtVolumesReconferidos becomes fldqtVolumesReconferidos, which must match a field
        // registered with Dado below.
        campo.Calculo = [parte = QString(u"fld"_s + parte), base = QString(u"fld"_s + base)](
                            const TSomasCelula& s) { return Percentual(s.Soma(parte), s.Soma(base)); };
    };
    Dado(c, u"fldqtVolumesConferidos"_s, u"qtVolumesConferidos"_s, u"Vol. Conf."_s);
    Dado(c, u"fldqtVolumesReconferidos"_s, u"qtVolumesReconferidos"_s, u"Vol. Reconf."_s);
    percentual(u"fldPercVolReconf"_s, u"% Vol. Reconf."_s, u"qtVolumesReconferidos"_s,
               u"qtVolumesConferidos"_s);
    Dado(c, u"fldqtVolumesErros"_s, u"qtVolumesErros"_s, u"Vol. Erros"_s);
    // Errors are measured against what was rechecked, not against what was first checked as in the
    // percentage before it: 5 errors in 50 rechecked volumes make 10%, however many volumes were
    // checked.
    percentual(u"fldPercVolErros"_s, u"% Vol. Erros"_s, u"qtVolumesErros"_s, u"qtVolumesReconferidos"_s);
    Dado(c, u"fldqtItensConferidos"_s, u"qtItensConferidos"_s, u"Itens Conf."_s);
    Dado(c, u"fldqtItensReconferidos"_s, u"qtItensReconferidos"_s, u"Itens Reconf."_s);
    percentual(u"fldPercItensReconf"_s, u"% Itens Reconf."_s, u"qtItensReconferidos"_s,
               u"qtItensConferidos"_s);
    Dado(c, u"fldqtItensErros"_s, u"qtItensErros"_s, u"Itens Erros"_s);
    // Set up apart from the percentual helper because it calculates with PercentualItensErros
    // instead of Percentual.
    TCampoCubo& itensErros = Dado(c, u"fldPercItensErros"_s, u"qtItensErros"_s, u"% Itens Erros"_s,
                                  TResumoCubo::Personalizado, FormatoPercentual());
    itensErros.Calculo = [](const TSomasCelula& s) {
        return PercentualItensErros(s.Soma(u"fldqtItensErros"_s), s.Soma(u"fldqtItensReconferidos"_s));
    };
    Dado(c, u"fldqtUnidadesConferidas"_s, u"qtUnidadesConferidas"_s, u"Unid. Conf."_s);
    Dado(c, u"fldqtUnidadesReconferidas"_s, u"qtUnidadesReconferidas"_s, u"Unid. Reconf."_s);
    percentual(u"fldPercUnidReconf"_s, u"% Unid. Reconf."_s, u"qtUnidadesReconferidas"_s,
               u"qtUnidadesConferidas"_s);

    // The period starts as today only.
    edtDataInicial->setText(edtDataFinal->text());
    EdtCdUsuario->clear();
    LblUsuario->clear();
    CarregarSetores();

    connect(EdtCdUsuario, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { CarregarUsuario(); }); });
    connect(BtnPesquisarUsuario, &QPushButton::clicked, this,
            [this] { Tratar([this] { PesquisarUsuario(); }); });
    // Arriving at the chart tab builds it from the rows now loaded, so searches made on another
    // tab do not pay for a chart nobody is looking at.
    connect(pgcRelatorio, &QTabWidget::currentChanged, this, [this] {
        if (GraficoAtivo())
            Tratar([this] { GerarGrafico(); });
    });
    connect(BtnAbrirGrafico, &QPushButton::clicked, this, [this] { Tratar([this] { AbrirGrafico(); }); });
    HabilitarAtalhos({aPesquisar, aImprimir, aExportar});
}

// Position 0 means all sectors. The others read "code name", and PesquisarRegistros takes the code
// back from the text before the first space, so that format must be kept: "12 Frios" gives 12.
void TfrmRelatorioSaidaReconferencia::CarregarSetores()
{
    CbEndSetor->clear();
    CbEndSetor->addItem(u"<< TODOS >>"_s);
    const TDataPacket setores = TEnderecoSetor::ListarEnderecoSetor();
    for (int i = 0; i < setores.RecordCount(); ++i)
        CbEndSetor->addItem(setores.AsString(i, u"CdEnderecoSetor"_s) + u' ' +
                            setores.AsString(i, u"NmEnderecoSetor"_s));
    CbEndSetor->setCurrentIndex(0);
}

void TfrmRelatorioSaidaReconferencia::CarregarUsuario()
{
    // The name goes first, so that a code that fails below cannot keep the former user's name.
    // PesquisarRegistros also reads an empty label as a sign that the code has not been checked.
    LblUsuario->clear();
    const QString texto = EdtCdUsuario->text().trimmed();
    if (texto.isEmpty())
        return;
    // A code that is no number, or a user that does not exist, is not kept as a filter.
    bool numero = false;
    const int codigo = texto.toInt(&numero);
    if (!numero) {
        EdtCdUsuario->clear();
        EdtCdUsuario->setFocus();
        LogException(u"Código inválido!"_s);
    }
    if (codigo <= 0)
        return;
    try {
        LblUsuario->setText(TUsuario::PegarUsuario(codigo)->Nome());
    } catch (const Exception&) {
        // The code is dropped and the same exception passed on, so the caller still reports the
        // real cause while the unknown user does not remain as a filter.
        EdtCdUsuario->clear();
        throw;
    }
}

void TfrmRelatorioSaidaReconferencia::PesquisarUsuario()
{
    const QString codigo = TfrmUsuarioPesquisar::Escolher(this);
    if (codigo.isEmpty())
        return;
    EdtCdUsuario->setText(codigo);
    // setText does not emit editingFinished, so the name has to be loaded here by hand.
    CarregarUsuario();
}

void TfrmRelatorioSaidaReconferencia::PesquisarRegistros()
{
    // A code typed and not yet checked (the field not left) is checked first.
    if (!EdtCdUsuario->text().trimmed().isEmpty() && LblUsuario->text().isEmpty())
        CarregarUsuario();
    // Both position 0 and -1, an empty list, count as all sectors, which the query receives as 0.
    // An empty user field is sent as "%".
    const QString setor = CbEndSetor->currentIndex() <= 0 ? QString() : CbEndSetor->currentText();
    FSetorPesquisado = setor.isEmpty() ? 0 : setor.section(u' ', 0, 0).toInt();
    FUsuarioPesquisado = EdtCdUsuario->text().trimmed().isEmpty() ? u"%"_s : EdtCdUsuario->text().trimmed();
    // The old rows and the cube are emptied before the query runs, so a failing query does not
    // leave the former result beside the new filters.
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    cdsRelatorio->SetData(
        TSaida::RelatorioReconferencia(DataInicial(), DataFinal(), FUsuarioPesquisado, FSetorPesquisado));
    if (GraficoAtivo())
        GerarGrafico();
}

bool TfrmRelatorioSaidaReconferencia::GraficoAtivo() const
{
    return pgcRelatorio->currentWidget() == TbsAnaliseGraph;
}

void TfrmRelatorioSaidaReconferencia::GerarGrafico()
{
    if (!TemDados(*cdsRelatorio))
        return;
    const TGraficoReconferencia grafico(TTotaisReconferencia::De(cdsRelatorio->Data()));
    // Listed in the order of TitulosTabelas; a swapped pair would put numbers under the wrong
    // heading without any error.
    const TDataPacket* tabelas[] = {&grafico.CdsVolConferido(),  &grafico.CdsItensConferido(),
                                    &grafico.CdsUnidConferido(), &grafico.CdsVolumesLines(),
                                    &grafico.CdsVolErros(),      &grafico.CdsItensErros()};
    for (int i = 0; i < 6; ++i) {
        // Keeps a copy in the window, since grafico and the packets it hands out end with this
        // method.
        FTabelas[i] = *tabelas[i];
        QTableWidget* grade = FGrades.at(i);
        grade->setRowCount(FTabelas[i].RecordCount());
        for (int r = 0; r < FTabelas[i].RecordCount(); ++r) {
            auto* rotulo = new QTableWidgetItem(FTabelas[i].AsString(r, u"Label"_s));
            const QStringList rgb = FTabelas[i].AsString(r, u"RGB"_s).split(u',');
            // The colour comes as three numbers in a text: "255,0,0" paints the label cell red. A
            // text with any other number of parts leaves the cell in its default colour.
            if (rgb.size() == 3)
                rotulo->setBackground(QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt()));
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // the grid needs no clearing first.
            grade->setItem(r, 0, rotulo);
            auto* valor =
                new QTableWidgetItem(TCubo::Formatar(FTabelas[i].Value(r, u"Value"_s), FormatoQuantidade()));
            valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(r, 1, valor);
        }
    }
    // The folder name is appended without a separator, so PastaDoPrograma has to end with one.
    const QString pasta = PastaDoPrograma() + u"Relatorio"_s;
    QDir().mkpath(pasta);
    const QString arquivo = pasta + u"/AnaliseReconferencia.html"_s;
    // The file name is fixed, so each new chart overwrites the page before it. A folder that could
    // not be created shows up here, as a failure to open.
    QFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        LogException(u"Não foi possível gravar o arquivo "_s + arquivo + u'.');
    saida.write(grafico.Html().toUtf8());
    saida.close();
    // Recorded after the write, so a file that cannot be opened leaves the path of the earlier
    // page, the counter and the button as they were.
    FArquivoGrafico = arquivo;
    ++FGeracoes;
    LblArquivoGrafico->setText(arquivo);
    BtnAbrirGrafico->setEnabled(true);
}

void TfrmRelatorioSaidaReconferencia::AbrirGrafico()
{
    if (FArquivoGrafico.isEmpty())
        return;
    // An opener set through DefinirAbrirPagina takes the place of the desktop's browser; in both
    // cases false means that nothing was opened.
    const bool aberta = abrirPagina() ? abrirPagina()(FArquivoGrafico)
                                      : QDesktopServices::openUrl(QUrl::fromLocalFile(FArquivoGrafico));
    // A desktop without a browser opens nothing and says nothing: the user is told where the
    // page is, to open it himself.
    if (!aberta)
        TDialogo::Mensagem(u"Não foi possível abrir o navegador. A página está em: "_s +
                               QDir::toNativeSeparators(FArquivoGrafico),
                           u"Análise Gráfica da Reconferência"_s, TIcone::Aviso);
}

void TfrmRelatorioSaidaReconferencia::Imprimir()
{
    if (!TemDados(*cdsRelatorio))
        LogException(u"Operação inválida!\rNão existem dados para gerar relatório."_s);
    // The day sums GH1Conf, GH1ReConf and GH1VolErros are stored by the print's group footer;
    // the rows' own columns of those names (always 0) would stand in their place and print
    // every day with zeros, so the rows go without them.
    const TDataPacket linhas = cdsRelatorio->Data();
    // campos holds the positions of the kept columns and defs their definitions, in step. With
    // dtSaida, GH1Conf and cdSaida as columns, campos is 0 and 2. The name test ignores case and
    // drops whatever begins with GH1.
    QList<int> campos;
    QList<TFieldDef> defs;
    for (int i = 0; i < linhas.FieldCount(); ++i)
        if (!linhas.Field(i).Name.startsWith(u"GH1"_s, Qt::CaseInsensitive)) {
            campos << i;
            defs << linhas.Field(i);
        }
    TDataPacket dados(defs);
    dados.Reserve(linhas.RecordCount());
    for (int r = 0; r < linhas.RecordCount(); ++r) {
        // The values are read through campos, so they line up with the definitions the new packet
        // was created with. cdsRelatorio itself is not changed, and the cube and chart keep their
        // columns.
        QVariantList valores;
        valores.reserve(campos.size());
        for (int i : std::as_const(campos))
            valores << linhas.Value(r, i);
        dados.AppendRow(valores);
    }
    // The print window lives for this call alone and is deleted on return, so Button1Click must be
    // done with it by then. The rows are handed over before that call.
    const auto container = std::make_unique<TFrmQrpSaidaReconferencia>(this);
    container->DefinirDados(dados);
    container->Button1Click();
}
