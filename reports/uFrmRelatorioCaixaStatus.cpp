/*
 * Shows the separation boxes in a cube, by status and box type, with their count and value. The
 * constructor places the status, route and client filters beside the period of the base window and
 * defines the cube's fields. PesquisarRegistros then loads the dataset from those filters.
 * MostrarRota and MostrarCliente only look up the name beside a code, and each remembers the last
 * text it handled to avoid repeating the lookup.
 */
#include "reports/uFrmRelatorioCaixaStatus.h"

#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"
#include "masterdata/uFrmClientePesquisar.h"
#include "masterdata/uFrmRotaPesquisar.h"
#include "masterdata/uTCliente.h"
#include "masterdata/uTRota.h"
#include "outbound/uTCaixa.h"
#include "outbound/uTCaixaStatus.h"
#include "reports/uIndicadoresCubo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace IndicadoresCubo;

namespace {
// The code a route or client field holds: 0 when blank or not a number.
int codigoDoCampoCaixa(const QLineEdit* pCampo)
{
    bool numero = false;
    // " 12 " gives 12, while "abc", an empty field or a number too large for int gives 0.
    const int codigo = pCampo->text().trimmed().toInt(&numero);
    return numero ? codigo : 0;
}
} // namespace

TfrmRelatorioCaixaStatus::TfrmRelatorioCaixaStatus(QWidget* parent)
    : TfrmPadraoRelatorioCubo(parent), cbbStatus(new QComboBox(this)), edtCodigoRota(new QLineEdit(this)),
      btnPesquisarRota(new QToolButton(this)), lblRota(new QLabel(this)),
      edtCodigoCliente(new QLineEdit(this)), btnPesquisarCliente(new QToolButton(this)),
      lblCliente(new QLabel(this))
{
    setObjectName(u"frmRelatorioCaixaStatus"_s);
    setWindowTitle(u"Relatório de Status das Caixas de Separação"_s);
    cbbStatus->setObjectName(u"cbbStatus"_s);
    edtCodigoRota->setObjectName(u"edtCodigoRota"_s);
    btnPesquisarRota->setObjectName(u"btnPesquisarRota"_s);
    lblRota->setObjectName(u"lblRota"_s);
    edtCodigoCliente->setObjectName(u"edtCodigoCliente"_s);
    btnPesquisarCliente->setObjectName(u"btnPesquisarCliente"_s);
    lblCliente->setObjectName(u"lblCliente"_s);

    // Both dates start empty: the period bounds nothing until typed.
    edtDataInicial->clear();
    edtDataFinal->clear();

    // The filters beside the period, in the base's free column.
    auto* filtros = new QHBoxLayout();
    auto* lblStatus = new QLabel(u"Status"_s, this);
    lblStatus->setBuddy(cbbStatus);
    filtros->addWidget(lblStatus);
    filtros->addWidget(cbbStatus);
    // Lays out one code filter as label, field, button and name, with the spare width going to the
    // name. It captures by reference and is meant for use within the constructor only.
    const auto codigo = [&](const QString& titulo, QLineEdit* campo, QToolButton* botao, QLabel* nome) {
        auto* rotulo = new QLabel(titulo, this);
        rotulo->setBuddy(campo);
        campo->setMaximumWidth(70);
        botao->setText(u"..."_s);
        nome->setMinimumWidth(120);
        filtros->addWidget(rotulo);
        filtros->addWidget(campo);
        filtros->addWidget(botao);
        filtros->addWidget(nome, 1);
    };
    codigo(u"Rota"_s, edtCodigoRota, btnPesquisarRota, lblRota);
    codigo(u"Cliente"_s, edtCodigoCliente, btnPesquisarCliente, lblCliente);
    // The cast is unchecked and relies on the base window using a QGridLayout. Another kind of
    // layout there would make this call undefined.
    static_cast<QGridLayout*>(layout())->addLayout(filtros, 1, 2);

    cbbStatus->addItem(u"Todos"_s, 0);
    const TDataPacket status = TCaixaStatus::ListarStatus();
    for (int i = 0; i < status.RecordCount(); ++i)
        cbbStatus->addItem(status.AsString(i, u"nmCaixaStatus"_s), status.AsInteger(i, u"cdCaixaStatus"_s));
    cbbStatus->setCurrentIndex(0);

    TCubo& c = Cubo();
    c.AdicionarCampo({u"fldStatus"_s, u"nmCaixaStatus"_s, u"Status"_s, TAreaCubo::Linha});
    c.AdicionarCampo({u"fldTipo"_s, u"nmCaixaTipo"_s, u"Tipo"_s, TAreaCubo::Coluna});
    // The box code is counted, not added up: boxes 7, 8 and 9 give 3 and not 24.
    Dado(c, u"fldQtd"_s, u"cdCaixa"_s, u"Qtd."_s, TResumoCubo::Contagem);
    Dado(c, u"fldValor"_s, u"vlUnitario"_s, u"Valor"_s, TResumoCubo::Moeda, {});
    Filtro(c, u"cdCaixa"_s, u"Cód. Caixa"_s);
    Filtro(c, u"nmCaixaMotivoRetirada"_s, u"Mot. Retirada"_s);
    Filtro(c, u"cdSaida"_s, u"Cód. Saída"_s);
    // Built by hand because the date needs a Formato, which the Filtro calls around it do not
    // pass.
    TCampoCubo dtSaida{u"flddtSaida"_s, u"dtSaida"_s, u"Dt. Saída"_s, TAreaCubo::Filtro};
    dtSaida.Formato = u"dd/mm/yy"_s;
    c.AdicionarCampo(dtSaida);
    Filtro(c, u"nrVolume"_s, u"Nº Volume"_s);
    Filtro(c, u"cdRota"_s, u"Cód. Rota"_s);
    Filtro(c, u"nmRota"_s, u"Rota"_s);
    Filtro(c, u"cdCliente"_s, u"Cód. Cliente"_s);
    Filtro(c, u"nmCliente"_s, u"Cliente"_s);
    Filtro(c, u"nmVolumeStatus"_s, u"Sts. Volume"_s);

    // Typing a code clears the name shown for the previous one.
    connect(edtCodigoRota, &QLineEdit::textEdited, this, [this] {
        lblRota->clear();
        vgRotaMostrada.clear();
    });
    connect(edtCodigoCliente, &QLineEdit::textEdited, this, [this] {
        lblCliente->clear();
        vgClienteMostrado.clear();
    });
    // Qt emits editingFinished on Enter and again when the focus leaves, so the same text can
    // arrive twice. The remembered text in MostrarRota absorbs the repetition.
    connect(edtCodigoRota, &QLineEdit::editingFinished, this, [this] { Tratar([this] { MostrarRota(); }); });
    connect(edtCodigoCliente, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { MostrarCliente(); }); });
    connect(btnPesquisarRota, &QToolButton::clicked, this, [this] {
        Tratar([this] {
            const int rota = TfrmRotaPesquisar::Escolher(this);
            // A 0 means that no route was chosen, and the field keeps what it had.
            if (rota == 0)
                return;
            edtCodigoRota->setText(QString::number(rota));
            // setText does not emit textEdited, so the memory has to be cleared here. Choosing the
            // same code again then still refreshes the name.
            vgRotaMostrada.clear();
            MostrarRota();
        });
    });
    connect(btnPesquisarCliente, &QToolButton::clicked, this, [this] {
        Tratar([this] {
            const int cliente = TfrmClientePesquisar::Escolher(this);
            if (cliente == 0)
                return;
            edtCodigoCliente->setText(QString::number(cliente));
            vgClienteMostrado.clear();
            MostrarCliente();
        });
    });
}

void TfrmRelatorioCaixaStatus::MostrarRota()
{
    // A null memory means that nothing has been looked up since the last edit, and forces a lookup
    // whatever the field holds.
    if (!vgRotaMostrada.isNull() && vgRotaMostrada == edtCodigoRota->text())
        return;
    // Stored before the lookup on purpose of order: if the lookup raises, leaving the field again
    // with the same code does not repeat the error. The name stays blank, as it was cleared first.
    vgRotaMostrada = edtCodigoRota->text();
    lblRota->clear();
    const int codigo = codigoDoCampoCaixa(edtCodigoRota);
    if (codigo == 0)
        return;
    QString nome;
    ComClasse([&] { nome = TRota::PegarRota(codigo)->Nome(); });
    lblRota->setText(nome);
}

// Works like MostrarRota, with its own memory, so editing one code does not trigger a lookup of
// the other.
void TfrmRelatorioCaixaStatus::MostrarCliente()
{
    if (!vgClienteMostrado.isNull() && vgClienteMostrado == edtCodigoCliente->text())
        return;
    vgClienteMostrado = edtCodigoCliente->text();
    lblCliente->clear();
    const int codigo = codigoDoCampoCaixa(edtCodigoCliente);
    if (codigo == 0)
        return;
    QString nome;
    ComClasse([&] { nome = TCliente::PegarCliente(codigo)->Nome(); });
    lblCliente->setText(nome);
}

void TfrmRelatorioCaixaStatus::PesquisarRegistros()
{
    // The old result is removed before the query, so a failed search leaves an empty cube and not
    // figures that belong to earlier filters.
    cdsRelatorio->Close();
    Esvaziar(*cboRelatorio);
    TDataPacket caixas;
    ComClasse([&] {
        // The codes are read from the fields again, so the search does not depend on a name having
        // been shown. The client goes before the route, the reverse of the screen; both are int,
        // so swapping them would still compile.
        caixas =
            TCaixa::RelatorioStatus(DataInicial(), DataFinal(), cbbStatus->currentData().toInt(),
                                    codigoDoCampoCaixa(edtCodigoCliente), codigoDoCampoCaixa(edtCodigoRota));
    });
    cdsRelatorio->SetData(caixas);
}
