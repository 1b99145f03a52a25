/*
 * Maintains sectors in one tab and the addresses linked to them in another. The current row of
 * cdsSetores drives both: moving through it previews a sector, a double click opens it for
 * editing, and the second tab lists that row's addresses. Bulk actions on addresses go through
 * ConfirmarMarcados, which filters the list to the ticked rows and asks, and then ParaCadaMarcado,
 * which runs the action, removes the filter and reloads. Signal handlers run inside Tratar, so
 * their exceptions end as a message or, for an abort, silently.
 */
#include "masterdata/uFrmEnderecoSetorCadastrar.h"
#include "ui_uFrmEnderecoSetorCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmEnderecoSetorPesquisar.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTProdutoControle.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace {
// The same column name is given to ListarParaMarcar, the grid's check box, the filter and the row
// loops, so they all have to use this constant.
const QString Marca = u"Selecionado"_s;

// Holds a flag set while the lists are loaded, so that the cursor moves they make show nothing.
class TListando
{
public:
    // The earlier value is kept and restored instead of plain false, so a nested guard that ends
    // first leaves the flag set for the outer one.
    explicit TListando(bool& flag) : FFlag(flag), FAntes(flag) { FFlag = true; }
    ~TListando() { FFlag = FAntes; }
    // A copy would restore the flag a second time, possibly while the other guard is still in use.
    TListando(const TListando&) = delete;
    TListando& operator=(const TListando&) = delete;

private:
    bool& FFlag;
    bool FAntes;
};
} // namespace

TFrmEnderecoSetorCadastrar::TFrmEnderecoSetorCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEnderecoSetorCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroRuasSetoresTiposEndereco);
    // Done before currentChanged is connected, so choosing the first page here does not run the
    // handler.
    ui->pgcSetor->setCurrentIndex(0);
    ui->dbgSetores->setDataSet(&cdsSetores);
    ui->dbgEnderecos->setDataSet(&cdsEnderecos);
    // Nine digits at most, up to 999999999, fit in an int, so the toInt calls on both fields
    // cannot overflow.
    const auto* digitos = new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,9}"_s), this);
    ui->EdtCodigo->setValidator(digitos);
    ui->EdtCdSetorNew->setValidator(digitos);

    // The position in this list stands for the control's code: Exibir selects code - 1 and
    // SalvarRegistro stores index + 1. The rows therefore have to arrive in code order, starting
    // at 1 and without gaps.
    const TDataPacket controles = TProdutoControle::ListarControles();
    for (int i = 0; i < controles.RecordCount(); ++i)
        ui->CbControleProduto->addItem(controles.AsString(i, u"nmProdutoControle"_s));
    // A combo box selects its first item when it is filled; -1 removes that, so SalvarRegistro can
    // tell that nothing was chosen.
    ui->CbControleProduto->setCurrentIndex(-1);
    ui->ExigirLote->setVisible(PegarParametro(u"ReposicaoColetor"_s) == u"1"_s);
    ui->ConfAuto->setVisible(PegarParametro(u"Ativar Conferência Automática"_s) == u"1"_s);

    // textEdited is not emitted by setText, so the upper-casing does not trigger itself. setText
    // moves the cursor to the end, hence the saved position, which keeps typing in the middle of a
    // name possible.
    connect(ui->EdtDescricao, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int posicao = ui->EdtDescricao->cursorPosition();
        ui->EdtDescricao->setText(texto.toUpper());
        ui->EdtDescricao->setCursorPosition(posicao);
    });
    // Fires for setChecked too, so Exibir and Limpar also pass through here. Unticking SNGPC
    // unticks the dependent box before it is disabled.
    connect(ui->SNGPC, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado)
            ui->BeepLoteSNGPC->setChecked(false);
        HabilitarBeep();
    });
    connect(ui->EdtCodigo, &QLineEdit::editingFinished, this, [this] { Tratar([this] { CodigoSaiu(); }); });
    connect(ui->EdtDescricao, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { DescricaoSaiu(); }); });
    connect(ui->ImgPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->dbgSetores, &QAbstractItemView::doubleClicked, this, [this] {
        Tratar([this] {
            if (!vgHabilitado && SetorDaLista() > 0)
                Carregar(SetorDaLista());
        });
    });
    connect(&cdsSetores, &TClientDataSet::AfterScroll, this, [this] { Tratar([this] { ExibirLinha(); }); });

    // Tab "Endereços Vinculados".
    connect(ui->pgcSetor, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (ui->pgcSetor->widget(pagina) != ui->tabEnderecos)
            return;
        ui->EdtCdSetorNew->clear();
        ui->lblSetorNew->clear();
        Tratar([this] { ListarEnderecos(); });
    });
    for (QCheckBox* caixa : {ui->chkPicking, ui->chkPallet, ui->chkSemEstoque})
        connect(caixa, &QCheckBox::clicked, this, [this] { Tratar([this] { ListarEnderecos(); }); });
    ExibirCheckBox(ui->dbgEnderecos, Marca);
    // Green marks rows whose Estoque is 1, the ones ParaCadaMarcado skips even when they are
    // ticked.
    ui->dbgEnderecos->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const int estoque = cdsEnderecos.Data().IndiceDoCampo(u"Estoque"_s);
        cor.Texto =
            cdsEnderecos.Valor(linha, estoque).toInt() == 1 ? QColor(Qt::darkGreen) : QColor(Qt::black);
    });
    connect(ui->btnSelecionarTodos, &QPushButton::clicked, this,
            [this] { Tratar([this] { SelecionarTodos(); }); });
    connect(ui->btnDesvincular, &QPushButton::clicked, this, [this] { Tratar([this] { Desvincular(); }); });
    connect(ui->btnAlterarSetor, &QPushButton::clicked, this, [this] { Tratar([this] { AlterarSetor(); }); });
    connect(ui->btnExcluirEnderecos, &QPushButton::clicked, this,
            [this] { Tratar([this] { ExcluirEnderecos(); }); });
    connect(ui->EdtCdSetorNew, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { SetorNovoSaiu(); }); });
    connect(ui->btnPesquisarSetorNew, &QToolButton::clicked, this,
            [this] { Tratar([this] { PesquisarSetorNovo(); }); });

    // This first load of the sector list happens with the signals already connected; the guard in
    // ListarSetores keeps it from showing a sector.
    Limpar();
    Desabilitar();
}

TFrmEnderecoSetorCadastrar::~TFrmEnderecoSetorCadastrar() = default;

void TFrmEnderecoSetorCadastrar::Tratar(const std::function<void()>& acao)
{
    // The EAbort handler stands first so that a cancelled action ends without a message; other
    // Exceptions are shown here and go no further.
    try {
        acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        TDialogo::Erro(e.Message(), TituloDaAplicacao());
    }
}

// ---------------------------------------------------------------- tab "Básico"

void TFrmEnderecoSetorCadastrar::ListarSetores()
{
    // The guard lasts until the method returns, so it covers SetData, which can move the cursor
    // and emit AfterScroll.
    TListando listando(FListando);
    TDataPacket setores = TEnderecoSetor::ListarEnderecoSetor();
    setores.Field(setores.IndiceDoCampo(u"CdEnderecoSetor"_s)).DisplayLabel = u"Código"_s;
    setores.Field(setores.IndiceDoCampo(u"NmEnderecoSetor"_s)).DisplayLabel = u"Nome do Setor"_s;
    setores.Field(setores.IndiceDoCampo(u"TotEnd"_s)).DisplayLabel = u"Qtd.Ende."_s;
    cdsSetores.SetData(setores);
}

int TFrmEnderecoSetorCadastrar::SetorDaLista() const
{
    if (!cdsSetores.Active() || cdsSetores.IsEmpty())
        return 0;
    return cdsSetores.FieldByName(u"CdEnderecoSetor"_s).AsInteger();
}

void TFrmEnderecoSetorCadastrar::HabilitarBeep()
{
    // Depends on SNGPC being both enabled and ticked, so it has to run after any change to either,
    // as Habilitar, Desabilitar and the toggled handler do.
    ui->BeepLoteSNGPC->setEnabled(ui->SNGPC->isEnabled() && ui->SNGPC->isChecked());
}

void TFrmEnderecoSetorCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->EdtCodigo->setEnabled(true);
    ui->ImgPesquisar->setEnabled(true);
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->EdtDescricao, ui->CbControleProduto,
                                                          ui->ExigirLote, ui->ConfAuto, ui->SNGPC})
        campo->setEnabled(false);
    ui->dbgSetores->setEnabled(true);
    HabilitarBeep();
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TFrmEnderecoSetorCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->EdtCodigo->setEnabled(false);
    ui->ImgPesquisar->setEnabled(false);
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->EdtDescricao, ui->CbControleProduto,
                                                          ui->ExigirLote, ui->ConfAuto, ui->SNGPC})
        campo->setEnabled(true);
    // With the grid disabled, the current row cannot be changed by hand while its sector is being
    // edited.
    ui->dbgSetores->setEnabled(false);
    HabilitarBeep();
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->EdtDescricao->setFocus();
}

void TFrmEnderecoSetorCadastrar::Limpar()
{
    // A disabled code field means that a record was being edited, so its code goes with it. While
    // the field is open for searching, what was typed there is kept.
    if (!ui->EdtCodigo->isEnabled())
        ui->EdtCodigo->clear();
    ui->EdtDescricao->clear();
    ui->CbControleProduto->setCurrentIndex(-1);
    for (QCheckBox* caixa : {ui->ExigirLote, ui->ConfAuto, ui->SNGPC, ui->BeepLoteSNGPC})
        caixa->setChecked(false);
    vgEnderecoSetor.reset();
    ListarSetores();
}

void TFrmEnderecoSetorCadastrar::LimparVariaveis()
{
    vgEnderecoSetor.reset();
    TfrmPadrao::LimparVariaveis();
}

void TFrmEnderecoSetorCadastrar::Novo()
{
    // The field is still enabled at this point, so Limpar would keep its text. The new object is
    // created after Limpar because Limpar resets it.
    ui->EdtCodigo->clear();
    Limpar();
    vgEnderecoSetor = std::make_unique<TEnderecoSetor>();
    Habilitar();
    ui->CbControleProduto->setFocus();
}

void TFrmEnderecoSetorCadastrar::Carregar(int pCodigo)
{
    // If the lookup throws, neither the fields nor the lock state have changed yet.
    vgEnderecoSetor = TEnderecoSetor::PegarSetor(pCodigo);
    Exibir(*vgEnderecoSetor);
    {
        // The form is still locked here, so without the guard the move to the row would make
        // ExibirLinha fetch the same sector again.
        TListando listando(FListando);
        cdsSetores.Locate(u"CdEnderecoSetor"_s, pCodigo);
    }
    Habilitar();
}

void TFrmEnderecoSetorCadastrar::Exibir(const TEnderecoSetor& pSetor)
{
    ui->EdtCodigo->setText(QString::number(pSetor.Codigo()));
    ui->EdtDescricao->setText(pSetor.Nome());
    // Code 3 selects index 2; code 0 gives -1, which shows no selection.
    ui->CbControleProduto->setCurrentIndex(pSetor.ProdutoControle() - 1);
    ui->ExigirLote->setChecked(pSetor.ExigirLote());
    ui->ConfAuto->setChecked(pSetor.ConfAuto());
    ui->SNGPC->setChecked(pSetor.SNGPC());
    // Comes after SNGPC, whose toggled handler can untick this box.
    ui->BeepLoteSNGPC->setChecked(pSetor.BeepLoteSNGPC());
}

void TFrmEnderecoSetorCadastrar::ExibirLinha()
{
    if (vgHabilitado || FListando || SetorDaLista() <= 0)
        return;
    // Only a preview: the sector fetched is a temporary that lives until the end of this
    // statement, and vgEnderecoSetor is not set, so the row is not open for editing.
    Exibir(*TEnderecoSetor::PegarSetor(SetorDaLista()));
}

void TFrmEnderecoSetorCadastrar::CodigoSaiu()
{
    // editingFinished can come on Enter and on loss of focus; once a sector is open, later signals
    // do nothing.
    if (vgHabilitado)
        return;
    const QString texto = ui->EdtCodigo->text().trimmed();
    if (texto.isEmpty())
        return;
    try {
        Carregar(texto.toInt());
    } catch (const Exception&) {
        ui->EdtCodigo->clear();
        ui->EdtCodigo->setFocus();
        throw;
    }
}

void TFrmEnderecoSetorCadastrar::DescricaoSaiu()
{
    if (!vgHabilitado || ui->EdtDescricao->text().trimmed().isEmpty())
        return;
    // An empty code reads as 0, which is what a new sector has. The repeated name brings only a
    // warning and the focus back; this method does not stop a save.
    if (TEnderecoSetor::OutroSetorComNome(ui->EdtDescricao->text(), ui->EdtCodigo->text().toInt()) != 0) {
        TDialogo::Mensagem(TEnderecoSetor::MensagemNomeRepetido(), TituloDaAplicacao(), TIcone::Aviso, mbOK);
        ui->EdtDescricao->setFocus();
    }
}

void TFrmEnderecoSetorCadastrar::Pesquisar()
{
    TFrmEnderecoSetorPesquisar dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoSetor() == 0)
        return;
    Carregar(dialogo.CdEnderecoSetor());
}

void TFrmEnderecoSetorCadastrar::SalvarRegistro()
{
    // Always throws, so the code after each check runs only with that field filled in.
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        campo->setFocus();
        Log(mensagem);
        throw Exception(mensagem);
    };
    if (ui->EdtDescricao->text().trimmed().isEmpty())
        recusar(ui->EdtDescricao, u"Informe o nome do Setor!"_s);
    if (ui->CbControleProduto->currentIndex() < 0)
        recusar(ui->CbControleProduto, u"Informe o tipo de controle de produto neste setor"_s);
    try {
        ComAguarde([this] {
            if (!vgEnderecoSetor)
                vgEnderecoSetor = std::make_unique<TEnderecoSetor>();
            // Empty for a new sector, which gives code 0; a loaded sector keeps the code shown in
            // the disabled field.
            vgEnderecoSetor->setCodigo(ui->EdtCodigo->text().trimmed().toInt());
            vgEnderecoSetor->setNome(ui->EdtDescricao->text().trimmed());
            vgEnderecoSetor->SetProdutoControle(std::make_unique<TProdutoControle>(
                ui->CbControleProduto->currentIndex() + 1, ui->CbControleProduto->currentText()));
            vgEnderecoSetor->setExigirLote(ui->ExigirLote->isChecked());
            vgEnderecoSetor->setConfAuto(ui->ConfAuto->isChecked());
            vgEnderecoSetor->setSNGPC(ui->SNGPC->isChecked());
            vgEnderecoSetor->setBeepLoteSNGPC(ui->BeepLoteSNGPC->isChecked());
            vgEnderecoSetor->Salvar(*vgHistorico);
        });
    } catch (const Exception& e) {
        throw Exception(u"Ocorreu um erro! "_s + e.Message());
    }
    ui->EdtCodigo->clear();
    Limpar();
}

// Never offered on the toolbar; kept for a window that offers it.
void TFrmEnderecoSetorCadastrar::ExcluirRegistro()
{
    // Without a sector the question is not asked. Any answer but Yes aborts, and the deletion
    // below relies on that because it dereferences the sector.
    if (!vgEnderecoSetor ||
        TDialogo::Mensagem(
            u"Deseja realmente Excluir este Setor?\rObs: Só podera ser excluída caso não existe "
            u"endereços vinculados..."_s,
            u"Excluir Setor"_s, TIcone::Pergunta, mbYes | mbNo) != mbYes)
        Abort();
    TEnderecoSetor::Excluir(vgEnderecoSetor->Codigo(), *vgHistorico);
}

// ---------------------------------------------------------------- tab "Endereços Vinculados"

void TFrmEnderecoSetorCadastrar::ListarEnderecos()
{
    TFiltroEnderecoResumido filtro;
    filtro.Setor = SetorDaLista();
    const bool picking = ui->chkPicking->isChecked();
    const bool pallet = ui->chkPallet->isChecked();
    // Picking alone asks for type 1 and pallet alone for type 2. Both ticked or both clear leave
    // Tipo at its default, so these two cases list the same.
    if (picking && !pallet)
        filtro.Tipo = 1;
    else if (pallet && !picking)
        filtro.Tipo = 2;
    cdsEnderecos.SetData(TEndereco::ListarParaMarcar(filtro, ui->chkSemEstoque->isChecked(), Marca));
    ui->dbgEnderecos->setColumnWidth(0, 30);
}

void TFrmEnderecoSetorCadastrar::SelecionarTodos()
{
    if (!cdsEnderecos.Active())
        return;
    // The button alternates between ticking and clearing every row, whatever the single ticks are:
    // the first press writes 1, the next 0.
    const int valor = FMarcarTodos ? 1 : 0;
    FMarcarTodos = !FMarcarTodos;
    // Keeps the grid from following the cursor through every row; the user's row is restored
    // before the controls are enabled again.
    cdsEnderecos.DisableControls();
    const int atual = cdsEnderecos.RecNo();
    for (cdsEnderecos.First(); !cdsEnderecos.Eof(); cdsEnderecos.Next()) {
        cdsEnderecos.Edit();
        cdsEnderecos.FieldByName(Marca).setValue(valor);
        cdsEnderecos.Post();
    }
    cdsEnderecos.SetRecNo(atual);
    cdsEnderecos.EnableControls();
}

void TFrmEnderecoSetorCadastrar::MostrarTodos()
{
    cdsEnderecos.setFiltered(false);
}

bool TFrmEnderecoSetorCadastrar::ConfirmarMarcados(const QString& pPergunta, const QString& pTitulo)
{
    if (!cdsEnderecos.Active())
        throw Exception(u"Selecione os endereços desejado(s)!"_s);
    // On a true result this filter stays on, and the caller has to see to its removal.
    // ParaCadaMarcado does so on success and on failure; a caller that stops before reaching it
    // has to call MostrarTodos itself.
    cdsEnderecos.setFilter(Marca + u" = 1"_s);
    cdsEnderecos.setFiltered(true);
    if (cdsEnderecos.IsEmpty()) {
        MostrarTodos();
        throw Exception(u"Selecione os endereços desejado(s)!"_s);
    }
    if (TDialogo::Mensagem(pPergunta, pTitulo, TIcone::Pergunta, mbYes | mbNo) != mbYes) {
        MostrarTodos();
        return false;
    }
    return true;
}

void TFrmEnderecoSetorCadastrar::ParaCadaMarcado(
    const std::function<void(const QString& pNmEndereco, int pCdEndereco)>& pAcao)
{
    // The marked rows as they are now: the actions change what the list would show.
    const TDataPacket dados = cdsEnderecos.Data();
    try {
        for (int i = 0; i < dados.RecordCount(); ++i) {
            // The tick is tested again, so the loop does not depend on the snapshot holding only
            // filtered rows. With three rows ticked and one of them at Estoque 1, the action runs
            // twice and the third is passed over without a message.
            if (dados.AsInteger(i, Marca) != 1 || dados.AsInteger(i, u"Estoque"_s) == 1)
                continue;
            pAcao(dados.AsString(i, u"NmEndereco"_s), dados.AsInteger(i, u"CdEndereco"_s));
        }
    } catch (const Exception& e) {
        // The run stops at the first failing row, and nothing here undoes the rows before it. The
        // list is shown whole but not reloaded.
        MostrarTodos();
        throw Exception(u"Ocorreu um erro("_s + e.Message() + u')');
    }
    ui->EdtCdSetorNew->clear();
    ui->lblSetorNew->clear();
    // The reload replaces the ticked rows, so the next press of the select-all button has to tick
    // again.
    FMarcarTodos = true;
    cdsEnderecos.setFiltered(false);
    ListarEnderecos();
}

void TFrmEnderecoSetorCadastrar::Desvincular()
{
    if (!ConfirmarMarcados(u"Deseja realmente desvincular os Endereços deste Setor?"_s,
                           u"Desvincular Endereço"_s))
        return;
    // Sector 0 stands for no sector. The address is identified by its code text here, while
    // ExcluirEnderecos uses the numeric key.
    ParaCadaMarcado([](const QString& pNmEndereco, int) { TEndereco::UpdateSetor(pNmEndereco, 0); });
}

void TFrmEnderecoSetorCadastrar::SetorNovoSaiu()
{
    // Cleared first, so that a failed lookup cannot leave the previous sector's name beside a
    // different code; AlterarSetor quotes this label in its question.
    ui->lblSetorNew->clear();
    const QString texto = ui->EdtCdSetorNew->text().trimmed();
    if (texto.isEmpty())
        return;
    ui->lblSetorNew->setText(TEnderecoSetor::PegarSetor(texto.toInt())->Nome());
}

void TFrmEnderecoSetorCadastrar::PesquisarSetorNovo()
{
    TFrmEnderecoSetorPesquisar dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoSetor() == 0)
        return;
    ui->EdtCdSetorNew->setText(QString::number(dialogo.CdEnderecoSetor()));
    // setText does not emit editingFinished, so the name has to be looked up explicitly.
    SetorNovoSaiu();
}

void TFrmEnderecoSetorCadastrar::AlterarSetor()
{
    // Checked before ConfirmarMarcados sets the filter, so there is nothing to restore when it
    // throws.
    if (ui->EdtCdSetorNew->text().trimmed().isEmpty()) {
        ui->EdtCdSetorNew->setFocus();
        throw Exception(u"Informe o código do setor para transferir Endereço(s)"_s);
    }
    if (!ConfirmarMarcados(u"Deseja realmente transferir os Endereços para o Setor: \r"_s +
                               ui->lblSetorNew->text() + u'?',
                           u"Transferir Endereço"_s))
        return;
    std::unique_ptr<TEnderecoSetor> destino;
    try {
        // The target is fetched before any address is touched, so an unknown code moves none of
        // them. The filter is already on by now, hence MostrarTodos before passing the exception
        // on.
        destino = TEnderecoSetor::PegarSetor(ui->EdtCdSetorNew->text().trimmed().toInt());
    } catch (const Exception&) {
        MostrarTodos();
        throw;
    }
    const int codigo = destino->Codigo();
    ParaCadaMarcado(
        [codigo](const QString& pNmEndereco, int) { TEndereco::UpdateSetor(pNmEndereco, codigo); });
}

void TFrmEnderecoSetorCadastrar::ExcluirEnderecos()
{
    if (!ConfirmarMarcados(u"Deseja realmente EXCLUIR os Endereços?"_s, u"Excluir Endereço"_s))
        return;
    // Captures the window because each deletion is given its vgHistorico, after AtualizarHistorico
    // has run again for that address.
    ParaCadaMarcado([this](const QString&, int pCdEndereco) {
        AtualizarHistorico();
        TEndereco::Excluir(pCdEndereco, *vgHistorico);
    });
}
