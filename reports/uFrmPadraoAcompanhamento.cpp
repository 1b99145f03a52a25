/*
 * Builds a follow-up window from the TNivel it receives and keeps it in step with its list. The
 * constructor lays out header, grid, legends and count labels once; after that each Pesquisar
 * moves a packet from the level's Consultar into cdsAcompanhamento, arranges the columns and
 * rewrites the totals. The painting, the double click and the export all read that same dataset.
 * FTotais runs parallel to FNivel.Totais, so labels, captions and values are matched by position
 * alone.
 */
#include "reports/uFrmPadraoAcompanhamento.h"

#include "frame/grid/uDBGrid.h"
#include "frame/uBotoesExportar.h"
#include "frame/uFuncoesGrid.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString CampoSituacao = u"Situacao"_s;
}

// FNivel is a copy, but the texts inside its columns, legends and totals stay raw char16_t
// pointers, so they must outlive the window, as string literals do.
TfrmPadraoAcompanhamento::TfrmPadraoAcompanhamento(const TNivel& pNivel, QWidget* parent)
    : TfrmPadrao(parent), FNivel(pNivel), FCabecalho(this)
{
    setObjectName(FNivel.Nome);
    setWindowTitle(FNivel.Titulo);
    resize(800, 500);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(FCabecalho.Layout());
    dbgAcompanhamento = new TDBGrid(this);
    dbgAcompanhamento->setObjectName(u"dbgAcompanhamento"_s);
    dbgAcompanhamento->setDataSet(&cdsAcompanhamento);
    principal->addWidget(dbgAcompanhamento, 1);

    auto* legendas = new QHBoxLayout();
    int n = 0;
    for (const TLegenda& legenda : std::as_const(FNivel.Legendas)) {
        QLabel* rotulo =
            RotuloLegenda(QString::fromUtf16(legenda.Texto), CorDaSituacao(legenda.Situacao), this);
        rotulo->setObjectName(u"lblLegenda"_s + QString::number(n++));
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setMinimumWidth(90);
        legendas->addWidget(rotulo);
    }
    legendas->addStretch(1);
    for (const TTotal& total : std::as_const(FNivel.Totais)) {
        auto* rotulo = new QLabel(QString::fromUtf16(total.Titulo) + u": 0"_s, this);
        rotulo->setObjectName(QString::fromUtf16(total.Nome));
        legendas->addWidget(rotulo);
        legendas->addSpacing(12);
        FTotais << rotulo;
    }
    lblTotal = new QLabel(FNivel.TituloTotal, this);
    lblTotal->setObjectName(u"lblTotal"_s);
    legendas->addWidget(lblTotal);
    principal->addLayout(legendas);

    // Runs while the grid draws; the column is ignored, so the whole row gets one colour. Without
    // the Situacao field the cell keeps the grid's own colours.
    dbgAcompanhamento->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const TField* situacao = cdsAcompanhamento.FindField(CampoSituacao);
        if (!situacao)
            return;
        cor.Fundo = CorDaSituacao(
            static_cast<SituacaoAcompanhamento>(cdsAcompanhamento.Valor(linha, situacao->Index()).toInt()));
        cor.Texto = Qt::black;
        if (cor.Selecionada && cor.Focada) {
            QFont fonte = dbgAcompanhamento->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });
    connect(dbgAcompanhamento, &QAbstractItemView::doubleClicked, this, [this] {
        if (TemDados(cdsAcompanhamento))
            Tratar([this] { AbrirProximoNivel(); });
    });
    HabilitarAtalhos(FNivel.Atalhos);
}

TfrmPadraoAcompanhamento::~TfrmPadraoAcompanhamento() = default;

QColor TfrmPadraoAcompanhamento::CorDaSituacao(SituacaoAcompanhamento pSituacao)
{
    switch (pSituacao) {
    case SituacaoAcompanhamento::EmAndamento:
        return QColor(255, 255, 81);
    case SituacaoAcompanhamento::Concluido:
        return QColor(128, 255, 0);
    case SituacaoAcompanhamento::NaoIniciado:
        break;
    }
    return QColor(255, 255, 255);
}

void TfrmPadraoAcompanhamento::showEvent(QShowEvent* evento)
{
    TfrmPadrao::showEvent(evento);
    if (FMostrada)
        return;
    FMostrada = true;
    // Once the window is on the screen, so that the wait window and a refusal show over it.
    if (FNivel.PesquisarAoMostrar)
        QTimer::singleShot(0, this, [this] { Tratar([this] { Pesquisar(); }); });
}

void TfrmPadraoAcompanhamento::Pesquisar()
{
    TfrmPadrao::Pesquisar();
    // Read before SetData replaces the rows. It stays null when there were none, as on the first
    // search, and Locate is then skipped.
    const QVariant chave =
        TemDados(cdsAcompanhamento) ? cdsAcompanhamento.FieldByName(FNivel.CampoChave).Value() : QVariant();
    ComAguarde([&] {
        // The list is fetched into a local first, so an exception from Consultar leaves before
        // SetData touches the dataset.
        TDataPacket lista;
        ComClasse([&] { lista = Consultar(); });
        cdsAcompanhamento.SetData(lista);
        AplicarColunas();
        if (!chave.isNull())
            cdsAcompanhamento.Locate(FNivel.CampoChave, chave);
    });
    lblTotal->setText(TextoDoTotal(cdsAcompanhamento));
    const QList<qint64> valores = ValoresDosTotais(cdsAcompanhamento);
    // Stops at the shorter list: a level that does not override ValoresDosTotais returns no
    // values, and its labels keep their text.
    for (qsizetype i = 0; i < FTotais.size() && i < valores.size(); ++i)
        FTotais[i]->setText(QString::fromUtf16(FNivel.Totais[i].Titulo) + u": "_s +
                            QLocale().toString(valores[i]));
}

void TfrmPadraoAcompanhamento::AplicarColunas()
{
    // Everything is hidden first, so a field the level does not list stays out of the grid.
    for (int i = 0; i < cdsAcompanhamento.FieldCount(); ++i)
        cdsAcompanhamento.Fields(i).setVisible(false);
    QHeaderView* titulos = dbgAcompanhamento->horizontalHeader();
    int posicao = 0;
    for (const TColuna& c : std::as_const(FNivel.Colunas)) {
        TField& campo = cdsAcompanhamento.FieldByName(QString::fromUtf16(c.Campo));
        campo.setDisplayLabel(QString::fromUtf16(c.Titulo));
        campo.setVisible(true);
        if (c.Formato)
            campo.setDisplayFormat(QString::fromUtf16(c.Formato));
        // moveSection wants visual positions, while the field index is a logical one. With fields
        // A, B, C and the level listing C then A, C moves from 2 to 0, giving C, A, B; A is then
        // found at 1 and stays there.
        titulos->moveSection(titulos->visualIndex(campo.Index()), posicao++);
        if (c.Largura > 0)
            dbgAcompanhamento->setColumnWidth(campo.Index(), c.Largura);
    }
}

void TfrmPadraoAcompanhamento::Exportar()
{
    TfrmPadrao::Exportar();
    ExportarSeHouver(cdsAcompanhamento);
}
