/*
 * Lists addresses with their stock for the ticked sectors, an address range and an occupation
 * state. A tick, a radio button, the filter image or link and leaving a range edit all lead to
 * Filtrar, which reads the controls through Condicao, runs the query and refills cdsEndereco.
 * FFiltrando is the state they share: it keeps one run from starting inside another. Exportar
 * works from the loaded rows, while Imprimir reads the controls again and hands the filter, not
 * the rows, to its container.
 */
#include "reports/uFrmrelatorioEnderecoOcupacao.h"

#include "frame/uBotoesExportar.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "frame/uFiltroSetor.h"
#include "reports/uFrmQrpEnderecoOcupacao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString Marca = u"Ativo"_s;
}

TFrmrelatorioEnderecoOcupacao::TFrmrelatorioEnderecoOcupacao(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"FrmrelatorioEnderecoOcupacao"_s);
    setWindowTitle(u"Relatório - Demonstrativo de Estoque por Endereço"_s);
    resize(835, 560);

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout();
    dbgSetor = new TDBGrid(this);
    dbgSetor->setObjectName(u"dbgSetor"_s);
    dbgSetor->setDataSet(&cdsSetor);
    dbgSetor->setMaximumHeight(150);
    topo->addWidget(dbgSetor, 2);

    auto* direita = new QGridLayout();
    direita->addWidget(CriarFaixaEndereco(this, edtEnderecoInicial, edtEnderecoFinal, TEndereco::TamanhoNome),
                       0, 0, 1, 2);
    // The three buttons are kept as members because Condicao reads them on each run and the
    // handlers below are connected to them.
    const TRadiosSituacao situacao = CriarSituacao(this, u"Situação"_s);
    rbTodos = situacao.Todos;
    rbOcupados = situacao.Ocupados;
    rbDisponivel = situacao.Disponivel;
    direita->addWidget(situacao.Grupo, 1, 0, 1, 2);

    const TAplicarFiltro filtrar = CriarAplicarFiltro(this, true);
    imgFiltrar = filtrar.Imagem;
    lblFiltrar = filtrar.Texto;
    direita->addLayout(filtrar.Linha, 2, 0, 1, 2);
    direita->setRowStretch(3, 1);
    topo->addLayout(direita, 3);
    principal->addLayout(topo);

    dbgEndereco = new TDBGrid(this);
    dbgEndereco->setObjectName(u"dbgEndereco"_s);
    dbgEndereco->setDataSet(&cdsEndereco);
    principal->addWidget(dbgEndereco, 1);
    auto* rodape = new QHBoxLayout();
    auto* legenda = new QLabel(u"Endereço Bloqueado"_s, this);
    legenda->setObjectName(u"lblBloqueado"_s);
    legenda->setStyleSheet(u"background-color: red; color: white; padding: 2px;"_s);
    rodape->addWidget(legenda);
    rodape->addStretch(1);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(u"lblTotal"_s);
    rodape->addWidget(lblTotal);
    principal->addLayout(rodape);

    // The sectors are loaded before the tick handler is set, so loading them cannot start a filter
    // through it.
    CarregarSetoresMarcados(dbgSetor, cdsSetor, TEnderecoSetor::Pesquisar({}, {}, {}), 25);
    // A tick filters at once; the list stays on the ticked row.
    dbgSetor->setAoAlternar([this](const QString& campo) {
        Tratar([this, campo] {
            SelecionarRegistro(cdsSetor, campo);
            Filtrar();
        });
    });
    dbgEndereco->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const int status = cdsEndereco.FieldByName(u"Status"_s).Index();
        // Any status other than zero paints the row red, matching the legend under the grid.
        cor.Fundo = cdsEndereco.Valor(linha, status).toInt() != 0 ? QColor(Qt::red) : QColor(Qt::white);
        if (cor.Focada) {
            QFont fonte = dbgEndereco->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    // The shown address sorts by the stored code.
    dbgEndereco->setOrdenarPeloTitulo(false);
    // Clicking the title of Endereco sorts by NmEndereco, a hidden column of the same rows; other
    // titles sort by their own column. Before the first filter the dataset is not active and a
    // click does nothing.
    connect(dbgEndereco, &TDBGrid::TituloClicado, this, [this](const QString& campo) {
        Tratar([this, campo] {
            if (cdsEndereco.Active())
                OrdenarGrid(cdsEndereco,
                            campo.compare(u"Endereco"_s, Qt::CaseInsensitive) == 0 ? u"NmEndereco"_s : campo);
        });
    });
    connect(imgFiltrar, &QToolButton::clicked, this, [this] { Tratar([this] { Filtrar(); }); });
    connect(lblFiltrar, &QLabel::linkActivated, this, [this] { Tratar([this] { Filtrar(); }); });
    // One choice toggles two buttons, the one released and the one pressed. Only the pressed one
    // filters, otherwise each change would run the query twice.
    for (QRadioButton* escolha : {rbTodos, rbOcupados, rbDisponivel})
        connect(escolha, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                Tratar([this] { Filtrar(); });
        });
    for (QLineEdit* campo : {edtEnderecoInicial, edtEnderecoFinal})
        FSaidas.Ligar(campo, [this, campo] { Tratar([this, campo] { SairDaFaixa(campo); }); });
    // No query runs on opening, so the total starts at zero until the first filter.
    lblTotal->setText(u"Total de Endereço: 0"_s);
    AtualizarAtalhos();
}

TFrmrelatorioEnderecoOcupacao::~TFrmrelatorioEnderecoOcupacao() = default;

void TFrmrelatorioEnderecoOcupacao::AtualizarAtalhos()
{
    // Printing stays enabled without rows because Imprimir does not need the list; export does.
    if (TemDados(cdsEndereco))
        HabilitarAtalhos({aImprimir, aExportar});
    else
        HabilitarAtalhos({aImprimir});
}

// Both the list and the print take their filter from here, so the same controls mean the same to
// each. A refused range raises before any condition is returned.
TFrmrelatorioEnderecoOcupacao::TCondicao TFrmrelatorioEnderecoOcupacao::Condicao()
{
    TCondicao c;
    c.Setores = SetoresMarcados(cdsSetor);
    // T stands for neither of the other two being checked, so it also covers a group with no
    // button chosen.
    c.Situacao = rbOcupados->isChecked() ? u'O' : rbDisponivel->isChecked() ? u'D' : u'T';
    // The range is compared as the codes are stored: digits only, no translation.
    std::tie(c.Inicial, c.Final) = LerFaixaEndereco(edtEnderecoInicial, edtEnderecoFinal, false);
    return c;
}

void TFrmrelatorioEnderecoOcupacao::SairDaFaixa(QLineEdit* pCampo)
{
    // A message box taking the focus while filtering is not leaving the edit again.
    if (FFiltrando || pCampo->text().trimmed().isEmpty())
        return;
    // Reached only with text in the edit just left; leaving it blank does not start a filter by
    // itself.
    Filtrar();
}

void TFrmrelatorioEnderecoOcupacao::Filtrar()
{
    // This test must come before the guard below: a nested call that returned after creating its
    // own guard would clear the flag while the outer run is still busy.
    if (FFiltrando)
        return;
    FFiltrando = true;
    // The flag is cleared on every way out, exceptions included. Without this, one refused range
    // would leave it set and no later filter would run.
    const auto fim = qScopeGuard([this] { FFiltrando = false; });
    // Read before the dataset is touched, so a refused range leaves the previous rows and total on
    // the screen.
    const TCondicao c = Condicao();
    // The codes become one comma-separated text: sectors 3 and 7 give "3, 7".
    QStringList setores;
    for (int s : c.Setores)
        setores << QString::number(s);
    // The packet is filled and formatted apart from the dataset, so the grid never shows rows
    // whose addresses are not formatted yet.
    TDataPacket lista;
    ComAguarde([&] {
        lista =
            TEndereco::GetEnderecoOcupacao(setores.join(u", "_s), QString(c.Situacao), c.Inicial, c.Final);
        // The formatted address goes into Endereco beside the stored NmEndereco; the grid shows
        // the first and sorts by the second.
        TEndereco::FormatarLista(lista, TEscolhaMascara::PeloNomeDoTipo, TEndereco::MascarasDoSistema(),
                                 u"NmEndereco"_s, u"Endereco"_s);
    });
    cdsEndereco.SetData(lista);
    const QList<std::pair<QString, QString>> colunas{
        {u"Endereco"_s, u"Endereço"_s},           {u"NmEnderecoTIpo"_s, u"Tipo"_s},
        {u"nmEnderecoSetor"_s, u"Setor"_s},       {u"CdProduto"_s, u"Cód.Prod"_s},
        {u"NmProduto"_s, u"Descrição Produto"_s}, {u"Estoque"_s, u"Estoque"_s}};
    // Hidden fields stay in the dataset and are still needed: Status gives the row its colour and
    // NmEndereco its order.
    for (int i = 0; i < cdsEndereco.FieldCount(); ++i)
        cdsEndereco.Fields(i).setVisible(false);
    auto* titulos = dbgEndereco->horizontalHeader();
    int posicao = 0;
    for (const auto& [campo, titulo] : colunas) {
        TField& f = cdsEndereco.FieldByName(campo);
        f.setVisible(true);
        f.setDisplayLabel(titulo);
        // Places the columns from left to right in the order of the list; the visual index is read
        // at each step because the previous move may have changed it.
        titulos->moveSection(titulos->visualIndex(f.Index()), posicao++);
    }
    dbgEndereco->setColumnWidth(cdsEndereco.FieldByName(u"Endereco"_s).Index(), 90);
    cdsEndereco.First();
    lblTotal->setText(u"Total de Endereço: "_s + QString::number(cdsEndereco.RecordCount()));
    AtualizarAtalhos();
}

void TFrmrelatorioEnderecoOcupacao::Exportar()
{
    ExportarSeHouver(cdsEndereco);
}

void TFrmrelatorioEnderecoOcupacao::Imprimir()
{
    // The condition is read before the container is created, so a refused range stops the print at
    // once.
    const TCondicao c = Condicao();
    const auto impressao = std::make_unique<TFrmQrpEnderecoOcupacao>(this);
    // The situation goes last here, whereas GetEnderecoOcupacao takes it second, before the range.
    impressao->Filtrar(c.Setores, c.Inicial, c.Final, c.Situacao);
    impressao->Button1Click();
}
