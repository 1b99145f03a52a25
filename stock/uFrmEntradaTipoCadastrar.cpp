/*
 * Edits receipt types in a window that is either idle, with the grid enabled, or editing, with the
 * fields enabled and the grid locked. Novo and EditarLinha put a type in vgEntradaTipo and call
 * Habilitar; SalvarRegistro copies the fields into that object, saves it and calls Limpar, which
 * drops it and lists again. vgConferencias, loaded by Habilitar, fills the check kind combo and
 * later turns the chosen name back into its code, so saving relies on Habilitar having run.
 */
#include "stock/uFrmEntradaTipoCadastrar.h"
#include "ui_uFrmEntradaTipoCadastrar.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueTipo.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// Built on the first call and kept for the run, so the returned reference stays valid. Limpar
// selects the first entry, the waiting area.
const QList<std::pair<QString, int>>& TfrmEntradaTipoCadastrar::Destinos()
{
    static const QList<std::pair<QString, int>> destinos = {
        {u"Área de Espera"_s, CodigoDe(TipoEstoque::Espera)},
        {u"CrossDocking"_s, CodigoDe(TipoEstoque::CrossDocking)},
        {u"Segregado"_s, CodigoDe(TipoEstoque::Segregado)},
        {u"Picking"_s, CodigoDe(TipoEstoque::Picking)}};
    return destinos;
}

TfrmEntradaTipoCadastrar::TfrmEntradaTipoCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmEntradaTipoCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroTiposEntrada);
    // A stored kind that is none of these entries shows as the list's placeholder, unknown,
    // and is kept when saving.
    for (const auto& [nome, tipo] : Destinos())
        ui->cbDestino->addItem(nome, tipo);
    ui->dbgTipos->setDataSet(&cdsTipos);

    connect(ui->dbgTipos, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { EditarLinha(); }); });
    // Comes after the destination combo is filled, since Limpar selects its entry 0. Virtual calls
    // made in a constructor reach this class's overrides, not those of a derived class.
    Limpar();
    Desabilitar();
}

// Defined here, where the Ui class and TEntradaTipo are complete: the header only declares them,
// and unique_ptr needs the full type to delete.
TfrmEntradaTipoCadastrar::~TfrmEntradaTipoCadastrar() = default;

void TfrmEntradaTipoCadastrar::ListarTipos()
{
    TDataPacket tipos = TEntradaTipo::ListarTipos();
    // Everything is hidden first, so a field added to the query stays out of the grid until it is
    // named in colunas.
    for (int i = 0; i < tipos.FieldCount(); ++i)
        tipos.Field(i).Visible = false;
    const struct
    {
        const char16_t* Campo;
        const char16_t* Titulo;
    } colunas[] = {{u"cdEntradaTipo", u"Código"},
                   {u"nmEntradaTipo", u"Nome"},
                   {u"nmEstoqueTipo", u"Destino"},
                   {u"nmEntradaTipoConferencia", u"Tipo de Conferência"}};
    for (const auto& c : colunas) {
        TFieldDef& campo = tipos.Field(tipos.IndiceDoCampo(QString::fromUtf16(c.Campo)));
        campo.Visible = true;
        campo.DisplayLabel = QString::fromUtf16(c.Titulo);
    }
    cdsTipos.SetData(tipos);
    cdsTipos.setIndexFieldNames(u"nmEntradaTipo"_s);
    cdsTipos.First();
    // The column number is the field's index in the packet, counting the hidden fields too.
    ui->dbgTipos->setColumnWidth(tipos.IndiceDoCampo(u"nmEntradaTipo"_s), 240);
}

void TfrmEntradaTipoCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(false);
    ui->edtNome->setEnabled(false);
    ui->cbDestino->setEnabled(false);
    ui->cbTipoConferencia->setEnabled(false);
    ui->dbgTipos->setEnabled(true);
    ui->dbgTipos->viewport()->update();
    HabilitarAtalhos({aNovo});
}

void TfrmEntradaTipoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(true);
    ui->edtNome->setEnabled(true);
    vgConferencias = TEntradaTipoConferencia::ListarTipos();
    ui->cbTipoConferencia->clear();
    for (int i = 0; i < vgConferencias.RecordCount(); ++i)
        ui->cbTipoConferencia->addItem(vgConferencias.AsString(i, u"nmEntradaTipoConferencia"_s));
    ui->cbTipoConferencia->setCurrentIndex(ui->cbTipoConferencia->count() > 0 ? 0 : -1);
    ui->cbDestino->setEnabled(true);
    ui->cbTipoConferencia->setEnabled(true);
    ui->dbgTipos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmEntradaTipoCadastrar::Limpar()
{
    ui->edtCodigo->clear();
    ui->edtNome->clear();
    vgEntradaTipo.reset();
    ListarTipos();
    ui->cbDestino->setCurrentIndex(0);
    ui->cbTipoConferencia->setCurrentIndex(ui->cbTipoConferencia->count() > 0 ? 0 : -1);
}

void TfrmEntradaTipoCadastrar::LimparVariaveis()
{
    vgEntradaTipo.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmEntradaTipoCadastrar::Novo()
{
    TfrmPadrao::Novo();
    vgEntradaTipo = std::make_unique<TEntradaTipo>();
    Habilitar();
    ui->edtNome->setFocus();
}

void TfrmEntradaTipoCadastrar::EditarLinha()
{
    // Only the code is taken from the row. An empty grid gives 0, refused like any code up to
    // 1000; 1001 is the first that opens.
    const int codigo = cdsTipos.IsEmpty() ? 0 : cdsTipos.FieldByName(u"cdEntradaTipo"_s).AsInteger();
    if (TEntradaTipo::DoSistema(codigo))
        LogException(TEntradaTipo::MensagemDoSistema());
    vgEntradaTipo = TEntradaTipo::PegarTipo(codigo);
    // Must run before the fields are filled, because it rebuilds the check kind combo and selects
    // its first entry. It also sets the shortcuts without aExcluir, so they are set again below.
    Habilitar();
    ui->edtCodigo->setText(QString::number(vgEntradaTipo->Codigo()));
    ui->edtNome->setText(vgEntradaTipo->Nome());
    ui->cbDestino->setCurrentIndex(ui->cbDestino->findData(vgEntradaTipo->Estoque().Codigo()));
    if (vgEntradaTipo->TipoConferencia())
        ui->cbTipoConferencia->setCurrentIndex(
            ui->cbTipoConferencia->findText(vgEntradaTipo->TipoConferencia()->Nome()));
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    ui->edtNome->setFocus();
}

void TfrmEntradaTipoCadastrar::SalvarRegistro()
{
    // Stays -1 when no check kind has the combo's text, for example when the list is empty; saving
    // then stops with the focus on the combo.
    int conferencia = -1;
    for (int i = 0; i < vgConferencias.RecordCount(); ++i)
        if (vgConferencias.AsString(i, u"nmEntradaTipoConferencia"_s) == ui->cbTipoConferencia->currentText())
            conferencia = i;
    if (conferencia < 0) {
        ui->cbTipoConferencia->setFocus();
        LogException(u"Selecione um Tipo de Conferência!"_s);
    }
    if (!vgEntradaTipo)
        vgEntradaTipo = std::make_unique<TEntradaTipo>();
    vgEntradaTipo->setNome(ui->edtNome->text());
    // With no entry selected currentData() would convert to 0 and overwrite the stored kind.
    if (ui->cbDestino->currentIndex() >= 0)
        vgEntradaTipo->Estoque().setCodigo(ui->cbDestino->currentData().toInt());
    vgEntradaTipo->setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(
        vgConferencias.AsInteger(conferencia, u"cdEntradaTipoConferencia"_s),
        vgConferencias.AsString(conferencia, u"nmEntradaTipoConferencia"_s)));
    // If this raises, Limpar is not reached and the typed values stay on screen with their object.
    vgEntradaTipo->Salvar(*vgHistorico);
    Limpar();
}

void TfrmEntradaTipoCadastrar::ExcluirRegistro()
{
    if (!vgEntradaTipo || vgEntradaTipo->Codigo() == 0)
        Abort();
    TEntradaTipo::Excluir(vgEntradaTipo->Codigo(), *vgHistorico);
}
