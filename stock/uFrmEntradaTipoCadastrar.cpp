#include "stock/uFrmEntradaTipoCadastrar.h"

#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "stock/uTEntradaTipo.h"
#include "stock/uTEntradaTipoConferencia.h"
#include "stock/uTEstoqueTipo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const QList<std::pair<QString, int>>& TfrmEntradaTipoCadastrar::Destinos()
{
    static const QList<std::pair<QString, int>> destinos = {
        {u"Área de Espera"_s, CodigoDe(TipoEstoque::Espera)},
        {u"CrossDocking"_s, CodigoDe(TipoEstoque::CrossDocking)},
        {u"Segregado"_s, CodigoDe(TipoEstoque::Segregado)},
        {u"Picking"_s, CodigoDe(TipoEstoque::Picking)}};
    return destinos;
}

TfrmEntradaTipoCadastrar::TfrmEntradaTipoCadastrar(QWidget* parent) : TfrmPadrao(parent)
{
    setWindowTitle(u"Cadastro de Tipo de Entrada"_s);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroTiposEntrada);
    auto* layout = new QVBoxLayout(this);
    auto* edicao = new QGroupBox(this);
    auto* campos = new QFormLayout(edicao);
    edtCodigo = new QLineEdit(edicao);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setReadOnly(true);
    edtCodigo->setMaximumWidth(100);
    edtNome = new QLineEdit(edicao);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMaxLength(255);
    cbDestino = new QComboBox(edicao);
    cbDestino->setObjectName(u"cbDestino"_s);
    for (const auto& [nome, tipo] : Destinos())
        cbDestino->addItem(nome, tipo);
    // A stored kind that is none of the entries shows as unknown and is kept when saving.
    cbDestino->setPlaceholderText(u"(desconhecido)"_s);
    cbTipoConferencia = new QComboBox(edicao);
    cbTipoConferencia->setObjectName(u"cbTipoConferencia"_s);
    campos->addRow(u"Código"_s, edtCodigo);
    campos->addRow(u"Nome"_s, edtNome);
    campos->addRow(u"Destino"_s, cbDestino);
    campos->addRow(u"Tipo de Conferência"_s, cbTipoConferencia);
    layout->addWidget(edicao);
    grpTipos = new QGroupBox(u"Tipos de Entrada"_s, this);
    grpTipos->setObjectName(u"grpTipos"_s);
    auto* grade = new QVBoxLayout(grpTipos);
    dbgTipos = new TDBGrid(grpTipos);
    dbgTipos->setObjectName(u"dbgTipos"_s);
    dbgTipos->setDataSet(&cdsTipos);
    grade->addWidget(dbgTipos);
    layout->addWidget(grpTipos, 1);
    resize(640, 440);

    connect(dbgTipos, &QAbstractItemView::doubleClicked, this, [this] { Tratar([this] { EditarLinha(); }); });
    Limpar();
    Desabilitar();
}

TfrmEntradaTipoCadastrar::~TfrmEntradaTipoCadastrar() = default;

void TfrmEntradaTipoCadastrar::ListarTipos()
{
    TDataPacket tipos = TEntradaTipo::ListarTipos();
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
    dbgTipos->setColumnWidth(tipos.IndiceDoCampo(u"nmEntradaTipo"_s), 240);
}

void TfrmEntradaTipoCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtCodigo->setEnabled(false);
    edtNome->setEnabled(false);
    cbDestino->setEnabled(false);
    cbTipoConferencia->setEnabled(false);
    dbgTipos->setEnabled(true);
    dbgTipos->viewport()->update();
    HabilitarAtalhos({aNovo});
}

void TfrmEntradaTipoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    edtCodigo->setEnabled(true);
    edtNome->setEnabled(true);
    vgConferencias = TEntradaTipoConferencia::ListarTipos();
    cbTipoConferencia->clear();
    for (int i = 0; i < vgConferencias.RecordCount(); ++i)
        cbTipoConferencia->addItem(vgConferencias.AsString(i, u"nmEntradaTipoConferencia"_s));
    cbTipoConferencia->setCurrentIndex(cbTipoConferencia->count() > 0 ? 0 : -1);
    cbDestino->setEnabled(true);
    cbTipoConferencia->setEnabled(true);
    dbgTipos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
}

void TfrmEntradaTipoCadastrar::Limpar()
{
    edtCodigo->clear();
    edtNome->clear();
    vgEntradaTipo.reset();
    ListarTipos();
    cbDestino->setCurrentIndex(0);
    cbTipoConferencia->setCurrentIndex(cbTipoConferencia->count() > 0 ? 0 : -1);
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
    edtNome->setFocus();
}

void TfrmEntradaTipoCadastrar::EditarLinha()
{
    const int codigo = cdsTipos.IsEmpty() ? 0 : cdsTipos.FieldByName(u"cdEntradaTipo"_s).AsInteger();
    if (codigo <= 1000)
        LogException(u"Operação inválida!\rEste Tipo de Entrada não pode ser alterado ou excluído"_s);
    vgEntradaTipo = TEntradaTipo::PegarTipo(codigo);
    Habilitar();
    edtCodigo->setText(QString::number(vgEntradaTipo->Codigo()));
    edtNome->setText(vgEntradaTipo->Nome());
    cbDestino->setCurrentIndex(cbDestino->findData(vgEntradaTipo->Estoque().Codigo()));
    if (vgEntradaTipo->TipoConferencia())
        cbTipoConferencia->setCurrentIndex(
            cbTipoConferencia->findText(vgEntradaTipo->TipoConferencia()->Nome()));
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    edtNome->setFocus();
}

void TfrmEntradaTipoCadastrar::SalvarRegistro()
{
    int conferencia = -1;
    for (int i = 0; i < vgConferencias.RecordCount(); ++i)
        if (vgConferencias.AsString(i, u"nmEntradaTipoConferencia"_s) == cbTipoConferencia->currentText())
            conferencia = i;
    if (conferencia < 0) {
        cbTipoConferencia->setFocus();
        LogException(u"Selecione um Tipo de Conferência!"_s);
    }
    if (!vgEntradaTipo)
        vgEntradaTipo = std::make_unique<TEntradaTipo>();
    vgEntradaTipo->setNome(edtNome->text());
    if (cbDestino->currentIndex() >= 0)
        vgEntradaTipo->Estoque().setCodigo(cbDestino->currentData().toInt());
    vgEntradaTipo->setTipoConferencia(std::make_unique<TEntradaTipoConferencia>(
        vgConferencias.AsInteger(conferencia, u"cdEntradaTipoConferencia"_s),
        vgConferencias.AsString(conferencia, u"nmEntradaTipoConferencia"_s)));
    vgEntradaTipo->Salvar(*vgHistorico);
    Limpar();
}

void TfrmEntradaTipoCadastrar::ExcluirRegistro()
{
    if (!vgEntradaTipo || vgEntradaTipo->Codigo() == 0)
        Abort();
    TEntradaTipo::Excluir(vgEntradaTipo->Codigo(), *vgHistorico);
}
