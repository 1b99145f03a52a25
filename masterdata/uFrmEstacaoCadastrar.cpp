/*
 * Lists the separation stations and edits one of them in place. A double click or Novo puts a
 * station in vgEstacao and then calls Habilitar, which looks at that object to decide which
 * actions to offer. Saving copies the two fields into it and stores it; Limpar then drops it and
 * reads the list again.
 */
#include "masterdata/uFrmEstacaoCadastrar.h"
#include "ui_uFrmEstacaoCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uTEstacao.h"

using namespace Qt::StringLiterals;

TfrmEstacaoCadastrar::TfrmEstacaoCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEstacaoCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroEstacoesSeparacao);
    ui->dbgEstacoes->setDataSet(&cdsEstacoes);
    // The click passes through Tratar, so an error raised while opening the station is shown as a
    // message and an EAbort ends quietly.
    connect(ui->dbgEstacoes, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { Editar(); }); });
    Limpar();
    Desabilitar();
}

TfrmEstacaoCadastrar::~TfrmEstacaoCadastrar() = default;

void TfrmEstacaoCadastrar::Tratar(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

void TfrmEstacaoCadastrar::ListarEstacoes()
{
    TDataPacket estacoes = TEstacao::Pesquisar({}, {});
    estacoes.Field(estacoes.IndiceDoCampo(u"cdEstacao"_s)).Visible = false;
    estacoes.Field(estacoes.IndiceDoCampo(u"nrEstacao"_s)).DisplayLabel = u"Número"_s;
    estacoes.Field(estacoes.IndiceDoCampo(u"nmEstacao"_s)).DisplayLabel = u"Nome / Endereço IP"_s;
    // Visibility and titles are set on the packet beforehand; the column widths follow once the
    // grid's dataset has its fields.
    cdsEstacoes.SetData(estacoes);
    ui->dbgEstacoes->setColumnWidth(estacoes.IndiceDoCampo(u"nrEstacao"_s), 80);
    ui->dbgEstacoes->setColumnWidth(estacoes.IndiceDoCampo(u"nmEstacao"_s), 300);
}

// ---------------------------------------------------------------- modes

void TfrmEstacaoCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtNumero->setEnabled(false);
    ui->edtNome->setEnabled(false);
    ui->dbgEstacoes->setEnabled(true);
    HabilitarAtalhos({aNovo});
}

void TfrmEstacaoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtNumero->setEnabled(true);
    ui->edtNome->setEnabled(true);
    ui->dbgEstacoes->setEnabled(false);
    // vgEstacao must be set before this method runs. Code 0 marks a station not yet stored, so
    // delete is offered only for one taken from the list.
    if (vgEstacao && vgEstacao->Codigo() != 0)
        HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    else
        HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtNumero->setFocus();
}

void TfrmEstacaoCadastrar::Limpar()
{
    ui->edtNumero->clear();
    ui->edtNome->clear();
    // The station is dropped before the list is read again, so nothing edited earlier is carried
    // into the next record.
    vgEstacao.reset();
    ListarEstacoes();
}

void TfrmEstacaoCadastrar::LimparVariaveis()
{
    vgEstacao.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmEstacaoCadastrar::Novo()
{
    Limpar();
    vgEstacao = std::make_unique<TEstacao>();
    Habilitar();
}

// The station of the current row becomes the one edited.
void TfrmEstacaoCadastrar::Editar()
{
    if (vgHabilitado || cdsEstacoes.IsEmpty())
        return;
    // The station is built from the row's own columns, without another read. The code comes from a
    // hidden column and is what later tells saving and deleting which station is meant.
    vgEstacao = std::make_unique<TEstacao>();
    vgEstacao->setCodigo(cdsEstacoes.FieldByName(u"cdEstacao"_s).AsInteger());
    vgEstacao->setNumero(cdsEstacoes.FieldByName(u"nrEstacao"_s).AsString());
    vgEstacao->setNome(cdsEstacoes.FieldByName(u"nmEstacao"_s).AsString());
    ui->edtNumero->setText(vgEstacao->Numero());
    ui->edtNome->setText(vgEstacao->Nome());
    Habilitar();
}

// ---------------------------------------------------------------- save and delete

void TfrmEstacaoCadastrar::SalvarRegistro()
{
    if (!vgEstacao)
        vgEstacao = std::make_unique<TEstacao>();
    // Only number and name come from the controls; the code stays as Editar set it, since the form
    // has no field for it.
    vgEstacao->setNumero(ui->edtNumero->text());
    vgEstacao->setNome(ui->edtNome->text());
    ComAguarde([this] { vgEstacao->Salvar(); });
    // Skipped when saving throws, so the typed values stay on screen.
    Limpar();
}

void TfrmEstacaoCadastrar::ExcluirRegistro()
{
    // Abort leaves the method, so the deletion below always has a station with a code other than
    // 0.
    if (!vgEstacao || vgEstacao->Codigo() == 0)
        Abort();
    TEstacao::Excluir(vgEstacao->Codigo(), *vgHistorico);
}
