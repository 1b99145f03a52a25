/*
 * Assigns clients to a separation station through two lists, those without a station and those of
 * the station loaded, with a colour for each client of the latter. Enter in the number field runs
 * Carregar, which reads the station, fills both lists and turns editing on. Mover and EscolherCor
 * then work only on the two datasets. Nothing is stored until SalvarRegistro hands the station's
 * list to vgEstacao. CorDaTela and CorGravada convert between the stored integer and the colour on
 * screen, and must stay exact opposites.
 */
#include "masterdata/uFrmEstacaoClienteCadastrar.h"
#include "ui_uFrmEstacaoClienteCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "masterdata/uTEstacao.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

TfrmEstacaoClienteCadastrar::TfrmEstacaoClienteCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEstacaoClienteCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::ClientesEstacaoSeparacao);
    ui->dbgSemEstacao->setDataSet(&cdsSemEstacao);
    ui->dbgDaEstacao->setDataSet(&cdsDaEstacao);
    ExibirCheckBox(ui->dbgSemEstacao, u"Ativo"_s);
    ExibirCheckBox(ui->dbgDaEstacao, u"Ativo"_s);
    // The colour column shows nothing but the client's colour, selected or not.
    ui->dbgDaEstacao->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        // Before the dataset has fields there is no colour column to look up; -1 then matches no
        // column.
        const int indiceCor = cdsDaEstacao.FieldCount() > 0 ? cdsDaEstacao.FieldByName(u"Cor"_s).Index() : -1;
        if (campo != indiceCor)
            return;
        const QColor tela = CorDaTela(cdsDaEstacao.Valor(linha, campo).toInt());
        // Text and background get the same colour, which makes the stored number unreadable in the
        // cell.
        cor.Fundo = tela;
        cor.Texto = tela;
    });
    ui->edtNumero->installEventFilter(this);
    // Typing another number empties the lists, so they never show clients beside a number they do
    // not belong to. When Limpar clears the number after editing, the field is disabled and this
    // is skipped, as Limpar empties the lists itself.
    connect(ui->edtNumero, &QLineEdit::textChanged, this, [this] {
        if (ui->edtNumero->isEnabled())
            LimparListas();
    });
    // clicked reacts to the user only. The setChecked(false) calls made after loading or moving do
    // not raise it, so they reset the box without touching the marks in the rows.
    connect(ui->chkTodosSemEstacao, &QCheckBox::clicked, this,
            [this](bool marcado) { MarcarTodos(cdsSemEstacao, u"Ativo"_s, marcado); });
    connect(ui->chkTodosDaEstacao, &QCheckBox::clicked, this,
            [this](bool marcado) { MarcarTodos(cdsDaEstacao, u"Ativo"_s, marcado); });
    connect(ui->btnInserir, &QPushButton::clicked, this, [this] { Tratar([this] { Mover(true); }); });
    connect(ui->btnRemover, &QPushButton::clicked, this, [this] { Tratar([this] { Mover(false); }); });
    connect(ui->dbgDaEstacao, &QAbstractItemView::doubleClicked, this,
            [this] { Tratar([this] { EscolherCor(); }); });
    Limpar();
    Desabilitar();
}

TfrmEstacaoClienteCadastrar::~TfrmEstacaoClienteCadastrar() = default;

// The stored integer holds red in the lowest byte, then green, then blue. For example 16744448,
// which is 0xFF8000, gives red 0, green 128 and blue 255.
QColor TfrmEstacaoClienteCadastrar::CorDaTela(int pCor)
{
    return QColor(pCor & 0xFF, (pCor >> 8) & 0xFF, (pCor >> 16) & 0xFF);
}

// The reverse of CorDaTela: red 0, green 128, blue 255 gives 0 + 32768 + 16711680 = 16744448.
// Transparency is not kept.
int TfrmEstacaoClienteCadastrar::CorGravada(const QColor& pCor)
{
    return pCor.red() | (pCor.green() << 8) | (pCor.blue() << 16);
}

void TfrmEstacaoClienteCadastrar::Tratar(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

bool TfrmEstacaoClienteCadastrar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui->edtNumero) {
        if (evento->type() == QEvent::FocusIn) {
            // Enter in the number loads the station instead of moving to the next control.
            setKeyPreview(false);
        } else if (evento->type() == QEvent::FocusOut) {
            // Restored on leaving, so that Enter gets its usual handling again in the other
            // controls.
            setKeyPreview(true);
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                Tratar([this] { Carregar(); });
                // Returning true stops the key here, so the line edit does not handle Enter as
                // well.
                return true;
            }
        }
    }
    return TfrmPadrao::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- modes

void TfrmEstacaoClienteCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    // While idle only the number can be used; the lists and buttons wait until Carregar has found
    // a station.
    ui->edtNumero->setEnabled(true);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->chkTodosSemEstacao), static_cast<QWidget*>(ui->chkTodosDaEstacao),
          static_cast<QWidget*>(ui->dbgSemEstacao), static_cast<QWidget*>(ui->dbgDaEstacao),
          static_cast<QWidget*>(ui->btnInserir), static_cast<QWidget*>(ui->btnRemover)})
        w->setEnabled(false);
    HabilitarAtalhos({});
}

void TfrmEstacaoClienteCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtNumero->setEnabled(false);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->chkTodosSemEstacao), static_cast<QWidget*>(ui->chkTodosDaEstacao),
          static_cast<QWidget*>(ui->dbgSemEstacao), static_cast<QWidget*>(ui->dbgDaEstacao),
          static_cast<QWidget*>(ui->btnInserir), static_cast<QWidget*>(ui->btnRemover)})
        w->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->dbgSemEstacao->setFocus();
}

void TfrmEstacaoClienteCadastrar::Limpar()
{
    vgEstacao.reset();
    ui->edtNumero->clear();
    LimparListas();
}

void TfrmEstacaoClienteCadastrar::LimparVariaveis()
{
    vgEstacao.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmEstacaoClienteCadastrar::LimparListas()
{
    // Packets with fields but no rows go through the same path as real data, so the empty grids
    // keep their columns.
    ExibirListas(
        TDataPacket({{u"cdCliente"_s, ftInteger}, {u"nmCliente"_s, ftString, 255}}),
        TDataPacket({{u"cdCliente"_s, ftInteger}, {u"nmCliente"_s, ftString, 255}, {u"Cor"_s, ftInteger}}));
}

// Each list with its check column first, by client name.
void TfrmEstacaoClienteCadastrar::ExibirListas(const TDataPacket& pSemEstacao, const TDataPacket& pDaEstacao)
{
    // Copies a packet with an unmarked Ativo column put in front. The values in linha must follow
    // the order of campos: client 7 with colour 255 becomes 0, 7, its name, 255. Without comCor
    // both the field and the value are left out.
    const auto comMarca = [](const TDataPacket& p, bool comCor) {
        QList<TFieldDef> campos{
            {u"Ativo"_s, ftInteger}, {u"cdCliente"_s, ftInteger}, {u"nmCliente"_s, ftString, 255}};
        if (comCor)
            campos.append({u"Cor"_s, ftInteger, 0, u"Cor"_s});
        TDataPacket r(campos);
        for (int i = 0; i < p.RecordCount(); ++i) {
            QVariantList linha{0, p.AsInteger(i, u"cdCliente"_s), p.AsString(i, u"nmCliente"_s)};
            if (comCor)
                linha << p.AsInteger(i, u"Cor"_s);
            r.AppendRow(linha);
        }
        return r;
    };
    CarregarListaMarcacao(ui->dbgSemEstacao, cdsSemEstacao, comMarca(pSemEstacao, false), u"cdCliente"_s,
                          u"nmCliente"_s, u"Cliente"_s);
    CarregarListaMarcacao(ui->dbgDaEstacao, cdsDaEstacao, comMarca(pDaEstacao, true), u"cdCliente"_s,
                          u"nmCliente"_s, u"Cliente"_s);
    // Stretching the last section would widen it to fill the grid, overriding the fixed width
    // given to the colour column below.
    ui->dbgDaEstacao->horizontalHeader()->setStretchLastSection(false);
    ui->dbgDaEstacao->setColumnWidth(cdsDaEstacao.FieldByName(u"nmCliente"_s).Index(), 250);
    ui->dbgDaEstacao->setColumnWidth(cdsDaEstacao.FieldByName(u"Cor"_s).Index(), 60);
    ui->chkTodosSemEstacao->setChecked(false);
    ui->chkTodosDaEstacao->setChecked(false);
}

// ---------------------------------------------------------------- loading, moving, colours

void TfrmEstacaoClienteCadastrar::Carregar()
{
    if (vgHabilitado || ui->edtNumero->text().trimmed().isEmpty())
        return;
    ComAguarde([this] {
        vgEstacao = TEstacao::PegarEstacao(ui->edtNumero->text());
        ExibirListas(TEstacao::ListarClientesSemEstacao(), vgEstacao->ListarClientes());
    });
    // Comes after both lists are read; if the station is not found or a read throws, the form
    // stays idle.
    Habilitar();
}

// The marked clients of one list go to the other: into the station white, out of it uncoloured.
void TfrmEstacaoClienteCadastrar::Mover(bool pParaEstacao)
{
    TDataPacket sem = cdsSemEstacao.Data();
    TDataPacket da = cdsDaEstacao.Data();
    // The two references let one loop serve both directions.
    TDataPacket& origem = pParaEstacao ? sem : da;
    TDataPacket& destino = pParaEstacao ? da : sem;
    // Runs from the last row to the first because RemoveRow shifts the rows after it. With rows 1
    // and 2 marked, removing 2 leaves 1 in place; going forward, removing 1 would move row 2 into
    // its position and the loop would skip it.
    for (int i = origem.RecordCount() - 1; i >= 0; --i) {
        if (origem.AsInteger(i, u"Ativo"_s) != 1)
            continue;
        // The client arrives unmarked, so a second click does not send it straight back. The
        // colour is added only for the station's list, the one with a fourth field; a client taken
        // out loses its colour.
        QVariantList linha{0, origem.AsInteger(i, u"cdCliente"_s), origem.AsString(i, u"nmCliente"_s)};
        if (pParaEstacao)
            linha << TEstacao::CorBranca;
        destino.AppendRow(linha);
        origem.RemoveRow(i);
    }
    CarregarListaMarcacao(ui->dbgSemEstacao, cdsSemEstacao, sem, u"cdCliente"_s, u"nmCliente"_s,
                          u"Cliente"_s);
    CarregarListaMarcacao(ui->dbgDaEstacao, cdsDaEstacao, da, u"cdCliente"_s, u"nmCliente"_s, u"Cliente"_s);
    ui->dbgDaEstacao->horizontalHeader()->setStretchLastSection(false);
    ui->chkTodosSemEstacao->setChecked(false);
    ui->chkTodosDaEstacao->setChecked(false);
}

void TfrmEstacaoClienteCadastrar::EscolherCor()
{
    // Colours can be changed only while editing, and an empty list has no current client to
    // colour.
    if (!vgHabilitado || cdsDaEstacao.IsEmpty())
        return;
    const int cliente = cdsDaEstacao.FieldByName(u"cdCliente"_s).AsInteger();
    QColorDialog dialogo(CorDaTela(cdsDaEstacao.FieldByName(u"Cor"_s).AsInteger()), this);
    dialogo.setObjectName(u"dlgCor"_s);
    dialogo.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const int cor = CorGravada(dialogo.selectedColor());
    // Checked against the whole station list before Edit, so an exception raised here leaves the
    // row with its former colour.
    TEstacao::ValidarCor(cdsDaEstacao.Data(), cliente, cor);
    cdsDaEstacao.Edit();
    cdsDaEstacao.FieldByName(u"Cor"_s).setAsInteger(cor);
    cdsDaEstacao.Post();
}

// ---------------------------------------------------------------- save

void TfrmEstacaoClienteCadastrar::SalvarRegistro()
{
    if (!vgEstacao)
        Abort();
    // The complete list is handed over, so moves in both directions and colour changes are stored
    // together. If this throws, Limpar is not reached and the lists keep the user's work.
    ComAguarde([this] { vgEstacao->SalvarClientes(cdsDaEstacao.Data()); });
    Limpar();
}
