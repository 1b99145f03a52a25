/*
 * Edits one truck on top of the shared transport window. The base class decides when to load,
 * create, clear or release, and the overrides here move values between the fields and vgCaminhao,
 * which this window owns. The volume is derived: it follows the three dimensions while the user
 * edits and is taken from the record after a load or a save.
 */
#include "masterdata/uFrmCaminhaoCadastrar.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmCaminhaoPesquisar.h"
#include "masterdata/uTCaminhao.h"
#include "masterdata/uTTransportadora.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Builds a number field without arrows that starts at 0. Values set from code are limited as well:
// with a maximum of 100, setting 120 shows 100.
QDoubleSpinBox* numero(QWidget* pai, const QString& nome, int casas, double maximo)
{
    auto* campo = new QDoubleSpinBox(pai);
    campo->setObjectName(nome);
    campo->setDecimals(casas);
    campo->setRange(0, maximo);
    campo->setGroupSeparatorShown(true);
    campo->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return campo;
}
} // namespace

TfrmCaminhaoCadastrar::TfrmCaminhaoCadastrar(QWidget* parent)
    : TfrmCadastroTransporte(parent, u"Cadastrar Caminhão"_s, Funcao::CadastroCaminhoes,
                             u"Descrição do Caminhão"_s, true)
{
    setObjectName(u"frmCaminhaoCadastrar"_s);
    auto* formulario = new QFormLayout();
    edtPlaca = new QLineEdit(this);
    edtPlaca->setObjectName(u"edtPlaca"_s);
    // Up to three letters, upper case, a hyphen and four letters or digits (the newer plates).
    edtPlaca->setInputMask(u">aaa-NNNN;_"_s);
    formulario->addRow(u"Placa"_s, edtPlaca);
    Detalhes()->addLayout(formulario);

    auto* bau = new QGroupBox(u"Baú"_s, this);
    bau->setObjectName(u"grpBau"_s);
    auto* layBau = new QFormLayout(bau);
    edtAltura = numero(bau, u"edtAltura"_s, 2, 100);
    edtLargura = numero(bau, u"edtLargura"_s, 2, 100);
    edtComprimento = numero(bau, u"edtComprimento"_s, 2, 100);
    // Three sides of at most 100 m give at most 100 x 100 x 100 = 1,000,000, which still fits this
    // range.
    edtVolume = numero(bau, u"edtVolume"_s, 3, 1000000);
    edtVolume->setReadOnly(true);
    edtAproveitamento = new QSpinBox(bau);
    edtAproveitamento->setObjectName(u"edtAproveitamento"_s);
    edtAproveitamento->setRange(1, 100);
    edtAproveitamento->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtCapacidade = numero(bau, u"edtCapacidade"_s, 2, 1e12);
    layBau->addRow(u"Altura(m)"_s, edtAltura);
    layBau->addRow(u"Largura(m)"_s, edtLargura);
    layBau->addRow(u"Comprimento(m)"_s, edtComprimento);
    layBau->addRow(u"Volume(m)"_s, edtVolume);
    layBau->addRow(u"Aproveitamento(%)"_s, edtAproveitamento);
    layBau->addRow(u"Capacidade(kg)"_s, edtCapacidade);
    Detalhes()->addWidget(bau);

    for (QDoubleSpinBox* dimensao : {edtAltura, edtLargura, edtComprimento})
        connect(dimensao, &QDoubleSpinBox::valueChanged, this, [this] {
            // valueChanged also fires for setValue in code. Records are loaded before Habilitar,
            // so this test keeps the stored volume from being recalculated while the dimensions
            // are filled in one by one.
            if (vgHabilitado)
                CalcularVolume();
        });
    // Has to come last: it reaches LimparDetalhes and HabilitarDetalhes, which use every field
    // created above.
    Iniciar();
}

TfrmCaminhaoCadastrar::~TfrmCaminhaoCadastrar() = default;

void TfrmCaminhaoCadastrar::CalcularVolume()
{
    // The calculation is left to TCaminhao; the field rounds the result to three decimals for
    // display.
    edtVolume->setValue(
        TCaminhao::CalcularVolume(edtAltura->value(), edtLargura->value(), edtComprimento->value()));
}

TDataPacket TfrmCaminhaoCadastrar::ListarStatus() const
{
    return TCaminhaoStatus::ListarStatus();
}

// The base has cleared the window and refilled the lists before this call, so the status and
// carrier names can be found in them. If PegarCaminhao raises, no field has been filled.
void TfrmCaminhaoCadastrar::CarregarRegistro(int pCodigo)
{
    vgCaminhao = TCaminhao::PegarCaminhao(pCodigo);
    const TTransportadora* transportadora = vgCaminhao->getTransportadora();
    MostrarComuns(vgCaminhao->Codigo(), vgCaminhao->Nome(), vgCaminhao->Status().Nome(),
                  transportadora ? transportadora->Nome() : QString());
    edtPlaca->setText(vgCaminhao->Placa());
    edtAltura->setValue(vgCaminhao->Altura());
    edtLargura->setValue(vgCaminhao->Largura());
    edtComprimento->setValue(vgCaminhao->Comprimento());
    edtVolume->setValue(vgCaminhao->Volume());
    edtAproveitamento->setValue(vgCaminhao->Aproveitamento());
    edtCapacidade->setValue(static_cast<double>(vgCaminhao->Capacidade()));
}

void TfrmCaminhaoCadastrar::NovoRegistro()
{
    vgCaminhao = std::make_unique<TCaminhao>();
}

void TfrmCaminhaoCadastrar::LiberarRegistro()
{
    vgCaminhao.reset();
}

int TfrmCaminhaoCadastrar::EscolherNaPesquisa()
{
    return TfrmCaminhaoPesquisar::Escolher(this);
}

void TfrmCaminhaoCadastrar::LimparDetalhes()
{
    edtPlaca->clear();
    // The volume comes after the dimensions, so it ends at 0 even if clearing them triggers a
    // recalculation.
    for (QDoubleSpinBox* campo : {edtAltura, edtLargura, edtComprimento, edtVolume, edtCapacidade})
        campo->setValue(0);
    // 1 is the lowest percentage the field accepts.
    edtAproveitamento->setValue(1);
}

void TfrmCaminhaoCadastrar::HabilitarDetalhes(bool pHabilitar)
{
    for (QWidget* campo : std::initializer_list<QWidget*>{edtPlaca, edtAltura, edtLargura, edtComprimento,
                                                          edtVolume, edtAproveitamento, edtCapacidade})
        campo->setEnabled(pHabilitar);
}

void TfrmCaminhaoCadastrar::SalvarRegistro()
{
    // Nothing can be saved without a record, and Abort ends the action here.
    if (!vgCaminhao)
        Abort();
    // Name and carrier are checked before the first setter, so a refused entry leaves the record
    // unchanged.
    const QString nome = NomeInformado(u"Preencha o campo Descrição do Caminhão!"_s);
    const int transportadora = TransportadoraSelecionada();
    vgCaminhao->setNome(nome);
    vgCaminhao->setPlaca(edtPlaca->text());
    vgCaminhao->setStatus(std::make_unique<TCaminhaoStatus>(StatusSelecionado(), NomeDoStatus()));
    // The carrier is loaded again only when the choice differs from the one the truck already has.
    if (vgCaminhao->CodigoTransportadora() != transportadora)
        vgCaminhao->setTransportadora(TTransportadora::PegarTransportadora(transportadora));
    vgCaminhao->setAltura(edtAltura->value());
    vgCaminhao->setLargura(edtLargura->value());
    vgCaminhao->setComprimento(edtComprimento->value());
    vgCaminhao->setAproveitamento(edtAproveitamento->value());
    // The record takes whole kilograms and the decimals are cut off, not rounded: 1500.75 becomes
    // 1500.
    vgCaminhao->setCapacidade(static_cast<qint64>(std::trunc(edtCapacidade->value())));
    vgCaminhao->Salvar(*vgHistorico);
    // Code and volume are read back from the record, so the window shows what it holds after
    // saving; a new truck started with code 0.
    edtCodigo->setText(QString::number(vgCaminhao->Codigo()));
    edtVolume->setValue(vgCaminhao->Volume());
}

void TfrmCaminhaoCadastrar::ExcluirRegistro()
{
    if (!vgCaminhao)
        Abort();
    // Deletes by the code of the loaded record, not by the text in the code field.
    TCaminhao::Excluir(vgCaminhao->Codigo(), *vgHistorico);
}
