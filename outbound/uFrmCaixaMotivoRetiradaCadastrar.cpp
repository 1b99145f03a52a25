/*
 * Moves one withdrawal reason between the list, the edit box and the database. Novo or a double
 * click fills vgMotivo and opens the box for typing; saving and deleting work on that object, and
 * Limpar drops it and reads the list again.
 */
#include "outbound/uFrmCaixaMotivoRetiradaCadastrar.h"
#include "ui_uFrmCaixaMotivoRetiradaCadastrar.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "frame/uJanelaCadastro.h"
#include "outbound/uTCaixaMotivoRetirada.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TfrmCaixaMotivoRetiradaCadastrar::TfrmCaixaMotivoRetiradaCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmCaixaMotivoRetiradaCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroMotivosRetiradaCaixa);
    ui->dbgMotivos->setDataSet(&cdsMotivos);
    connect(ui->dbgMotivos, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { EditarLinha(); }); });
    // Limpar also loads the list, so the window opens with the reasons already shown.
    Limpar();
    Desabilitar();
}

TfrmCaixaMotivoRetiradaCadastrar::~TfrmCaixaMotivoRetiradaCadastrar() = default;

void TfrmCaixaMotivoRetiradaCadastrar::ListarMotivos()
{
    cdsMotivos.SetData(TCaixaMotivoRetirada::Pesquisar({}, {}));
    MostrarColunas(ui->dbgMotivos, cdsMotivos,
                   {{u"cdCaixaMotivoRetirada", u"Código"}, {u"nmCaixaMotivoRetirada", u"Motivo"}});
}

void TfrmCaixaMotivoRetiradaCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtMotivo->setEnabled(false);
    ui->dbgMotivos->setEnabled(true);
    HabilitarAtalhos({aNovo});
}

void TfrmCaixaMotivoRetiradaCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtMotivo->setEnabled(true);
    // With the list locked, another row cannot be picked while vgMotivo holds the reason being
    // typed.
    ui->dbgMotivos->setEnabled(false);
    ui->edtMotivo->setFocus();
}

void TfrmCaixaMotivoRetiradaCadastrar::Limpar()
{
    ui->edtMotivo->clear();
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
    // Must come before the new object is made, because Limpar resets vgMotivo.
    Limpar();
    vgMotivo = std::make_unique<TCaixaMotivoRetirada>();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmCaixaMotivoRetiradaCadastrar::EditarLinha()
{
    // A double click during an edit, or with no row to read, is ignored without a message.
    if (vgHabilitado || !cdsMotivos.Active() || cdsMotivos.IsEmpty())
        return;
    vgMotivo =
        std::make_unique<TCaixaMotivoRetirada>(cdsMotivos.FieldByName(u"cdCaixaMotivoRetirada"_s).AsInteger(),
                                               cdsMotivos.FieldByName(u"nmCaixaMotivoRetirada"_s).AsString());
    ui->edtMotivo->setText(vgMotivo->Nome());
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
}

void TfrmCaixaMotivoRetiradaCadastrar::SalvarRegistro()
{
    if (!vgMotivo)
        Abort();
    vgMotivo->setNome(ui->edtMotivo->text());
    vgMotivo->Salvar(*vgHistorico);
    // Reached only when Salvar has not raised; after a failure the typed text and vgMotivo stay
    // for another try.
    Limpar();
}

void TfrmCaixaMotivoRetiradaCadastrar::ExcluirRegistro()
{
    // A reason with code 0 is not deleted.
    if (!vgMotivo || vgMotivo->Codigo() == 0)
        Abort();
    TCaixaMotivoRetirada::Excluir(vgMotivo->Codigo(), *vgHistorico);
}
