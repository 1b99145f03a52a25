/*
 * Fits carriers into the shared transport registry window, which calls these overrides to load,
 * create, release, save and delete. They share one object, vgTransportadora: loading or starting a
 * record fills it, releasing empties it, and saving or deleting aborts without it.
 */
#include "masterdata/uFrmTransportadoraCadastrar.h"

#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmTransportadoraPesquisar.h"
#include "masterdata/uTTransportadora.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmTransportadoraCadastrar::TfrmTransportadoraCadastrar(QWidget* parent)
    : TfrmCadastroTransporte(parent, u"Cadastrar Transportadora"_s, Funcao::CadastroTransportadoras,
                             u"Transportadora"_s, false)
{
    setObjectName(u"frmTransportadoraCadastrar"_s);
    // Called in this constructor's body, where virtual calls reach this class's overrides; during
    // the base constructor they would not.
    Iniciar();
}

TfrmTransportadoraCadastrar::~TfrmTransportadoraCadastrar() = default;

TDataPacket TfrmTransportadoraCadastrar::ListarStatus() const
{
    return TTransportadoraStatus::ListarStatus();
}

void TfrmTransportadoraCadastrar::CarregarRegistro(int pCodigo)
{
    // If the load raises, the assignment does not happen and the carrier held before stays.
    vgTransportadora = TTransportadora::PegarTransportadora(pCodigo);
    MostrarComuns(vgTransportadora->Codigo(), vgTransportadora->Nome(), vgTransportadora->Status().Nome(),
                  {});
}

void TfrmTransportadoraCadastrar::NovoRegistro()
{
    vgTransportadora = std::make_unique<TTransportadora>();
}

void TfrmTransportadoraCadastrar::LiberarRegistro()
{
    vgTransportadora.reset();
}

int TfrmTransportadoraCadastrar::EscolherNaPesquisa()
{
    return TfrmTransportadoraPesquisar::Escolher(this);
}

void TfrmTransportadoraCadastrar::SalvarRegistro()
{
    if (!vgTransportadora)
        Abort();
    const QString nome = NomeInformado(u"Preencha o campo Nome da Transportadora!"_s);
    vgTransportadora->setNome(nome);
    // The carrier takes ownership of a new status object built from the selected code and name.
    vgTransportadora->setStatus(std::make_unique<TTransportadoraStatus>(StatusSelecionado(), NomeDoStatus()));
    vgTransportadora->Salvar(*vgHistorico);
    // Read after the save, so the field shows the code the carrier holds by then.
    edtCodigo->setText(QString::number(vgTransportadora->Codigo()));
}

void TfrmTransportadoraCadastrar::ExcluirRegistro()
{
    if (!vgTransportadora)
        Abort();
    TTransportadora::Excluir(vgTransportadora->Codigo(), *vgHistorico);
}
