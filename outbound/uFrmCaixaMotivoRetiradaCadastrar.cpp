#include "outbound/uFrmCaixaMotivoRetiradaCadastrar.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "outbound/uTCaixaMotivoRetirada.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmCaixaMotivoRetiradaCadastrar::TfrmCaixaMotivoRetiradaCadastrar(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmCaixaMotivoRetiradaCadastrar"_s);
    setWindowTitle(u"Cadastrar Motivo de Retirada de Caixa"_s);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroMotivosRetiradaCaixa);
    auto* principal = new QVBoxLayout(this);
    auto* formulario = new QFormLayout();
    edtMotivo = new QLineEdit(this);
    edtMotivo->setObjectName(u"edtMotivo"_s);
    edtMotivo->setMaxLength(255);
    formulario->addRow(u"Motivo"_s, edtMotivo);
    principal->addLayout(formulario);
    auto* grupo = new QGroupBox(u"Motivos"_s, this);
    grupo->setObjectName(u"grpMotivos"_s);
    auto* layGrupo = new QVBoxLayout(grupo);
    dbgMotivos = new TDBGrid(grupo);
    dbgMotivos->setObjectName(u"dbgMotivos"_s);
    dbgMotivos->setDataSet(&cdsMotivos);
    layGrupo->addWidget(dbgMotivos);
    principal->addWidget(grupo, 1);

    connect(dbgMotivos, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { EditarLinha(); }); });
    Limpar();
    Desabilitar();
}

TfrmCaixaMotivoRetiradaCadastrar::~TfrmCaixaMotivoRetiradaCadastrar() = default;

void TfrmCaixaMotivoRetiradaCadastrar::ListarMotivos()
{
    TDataPacket motivos = TCaixaMotivoRetirada::Pesquisar({}, {});
    motivos.Field(motivos.IndiceDoCampo(u"cdCaixaMotivoRetirada"_s)).DisplayLabel = u"Código"_s;
    motivos.Field(motivos.IndiceDoCampo(u"nmCaixaMotivoRetirada"_s)).DisplayLabel = u"Motivo"_s;
    cdsMotivos.SetData(motivos);
}

void TfrmCaixaMotivoRetiradaCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtMotivo->setEnabled(false);
    dbgMotivos->setEnabled(true);
    HabilitarAtalhos({aNovo});
}

void TfrmCaixaMotivoRetiradaCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    edtMotivo->setEnabled(true);
    dbgMotivos->setEnabled(false);
    edtMotivo->setFocus();
}

void TfrmCaixaMotivoRetiradaCadastrar::Limpar()
{
    edtMotivo->clear();
    vgMotivo.reset();
    ListarMotivos();
}

void TfrmCaixaMotivoRetiradaCadastrar::LimparVariaveis()
{
    vgMotivo.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmCaixaMotivoRetiradaCadastrar::Novo()
{
    Limpar();
    vgMotivo = std::make_unique<TCaixaMotivoRetirada>();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmCaixaMotivoRetiradaCadastrar::EditarLinha()
{
    if (vgHabilitado || !cdsMotivos.Active() || cdsMotivos.IsEmpty())
        return;
    vgMotivo =
        std::make_unique<TCaixaMotivoRetirada>(cdsMotivos.FieldByName(u"cdCaixaMotivoRetirada"_s).AsInteger(),
                                               cdsMotivos.FieldByName(u"nmCaixaMotivoRetirada"_s).AsString());
    edtMotivo->setText(vgMotivo->Nome());
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
}

void TfrmCaixaMotivoRetiradaCadastrar::SalvarRegistro()
{
    if (!vgMotivo)
        Abort();
    vgMotivo->setNome(edtMotivo->text());
    vgMotivo->Salvar(*vgHistorico);
    Limpar();
}

void TfrmCaixaMotivoRetiradaCadastrar::ExcluirRegistro()
{
    if (!vgMotivo || vgMotivo->Codigo() == 0)
        Abort();
    TCaixaMotivoRetirada::Excluir(vgMotivo->Codigo(), *vgHistorico);
}
