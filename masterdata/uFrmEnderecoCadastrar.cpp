/*
 * Maintains warehouse addresses in one window: a list to browse, block or delete, a form to edit
 * one address or create a range, and a tab that builds many addresses in memory before saving
 * them. Browsing and editing exclude each other through vgHabilitado: rows show themselves only
 * while it is false, and Carregar or Novo switch to editing. vgEndereco holds the address being
 * edited, and FFiltroDe and FFiltroAte keep the last filter so the list can be read again after a
 * change. FListando silences the cursor's events while the list's data or filter changes.
 */
#include "masterdata/uFrmEnderecoCadastrar.h"
#include "ui_uFrmEnderecoCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmEnderecoSetorPesquisar.h"
#include "masterdata/uFrmRuaPickingPesquisar.h"
#include "frame/uJanelaCadastro.h"
#include "masterdata/uTEnderecoSetor.h"
#include "masterdata/uTEnderecoTipo.h"
#include "masterdata/uTRuaPicking.h"

#include <QAction>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Name of the tick column; the check box, the list query, the filter and the loop in
// BloquearOuExcluir must all use the same one.
const QString Marca = u"Selected"_s;

void informar(const QString& texto)
{
    TDialogo::Mensagem(texto, TituloDaAplicacao(), TIcone::Informacao, mbOK);
}

// The whole number of a code edit; an empty or non-numeric text is 0.
int numero(const QLineEdit* pCampo)
{
    // toInt also gives 0 for a number beyond the int range, so callers that test for 0 refuse that
    // too.
    return pCampo->text().trimmed().toInt();
}

// The whole number of digits as typed, however many: an empty or non-numeric text is 0, and
// digits beyond the 64-bit range read as its largest number (which every check refuses).
qint64 numeroDigitado(const QString& pTexto)
{
    // Digits only, so a sign or a separator makes the whole text 0: "-5" and "1.000" both read as
    // 0. Volume therefore strips the text before it calls this.
    static const QRegularExpression digitos(u"^[0-9]+$"_s);
    if (!digitos.match(pTexto).hasMatch())
        return 0;
    bool cabe = false;
    const qint64 n = pTexto.toLongLong(&cabe);
    // toLongLong gives 0 when it fails, which would look like an empty edit. With 20 nines cabe is
    // false and the largest qint64 is returned instead.
    return cabe ? n : std::numeric_limits<qint64>::max();
}

// The whole number of a range edit.
qint64 numeroDaFaixa(const QLineEdit* pCampo)
{
    return numeroDigitado(pCampo->text().trimmed());
}
} // namespace

TFrmEnderecoCadastrar::TFrmEnderecoCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEnderecoCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroEnderecos);
    // Read once when the window opens; Listar formats with these masks and Gerar picks the pallet
    // or the picking one.
    FMascaras = TEndereco::MascarasDoSistema();
    ui->pgcEndereco->setCurrentIndex(0);
    ui->dbgEnderecos->setDataSet(&cdsEndereco);
    ui->dbgCreate->setDataSet(&cdsCreateEnde);
    for (QLineEdit* campo :
         {ui->EdtEndereco, ui->EdtEnderecoFinal, ui->EdtRua, ui->EdtSetor, ui->EdtDe, ui->EdtAte,
          ui->EdtSetorCreate, ui->EdtRuaCreate, ui->EdtRuaIni, ui->EdtRuaFim, ui->EdtPredioIni,
          ui->EdtPredioFim, ui->EdtNivelIni, ui->EdtNivelFim, ui->EdtGavetaIni, ui->EdtGavetaFim})
        SoNumeros(campo);
    for (QLineEdit* campo : {ui->EdtVolume, ui->EdtVolumePadrao}) {
        // The dot is accepted because the text is rewritten with group separators on leaving:
        // where the locale groups with dots, 12000 becomes 12.000. The 13 characters include those
        // dots.
        campo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.]{0,13}"_s), campo));
        connect(campo, &QLineEdit::editingFinished, this, [this, campo] {
            if (!campo->text().isEmpty())
                campo->setText(QLocale().toString(Volume(campo)));
        });
    }
    // The position in this combo stands for the type code: Exibir selects code - 1 and
    // SalvarRegistro stores index + 1. The types must therefore arrive in code order, starting at
    // 1 and without gaps.
    const TDataPacket tipos = TEnderecoTipo::ListarEnderecoTipo();
    for (int i = 0; i < tipos.RecordCount(); ++i)
        ui->CbTipo->addItem(tipos.AsString(i, u"NmEnderecoTipo"_s));

    // The list: a tick only for free addresses without stock and product; the colour
    // tells stock, picking use and blocked addresses apart.
    ExibirCheckBox(ui->dbgEnderecos, Marca);
    ui->dbgEnderecos->setAoAlternar([this](const QString&) { TratarAcao([this] { AlternarMarca(); }); });
    ui->dbgEnderecos->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        const TDataPacket& dados = cdsEndereco.Data();
        const auto valor = [&](const QString& campo) {
            return cdsEndereco.Valor(linha, dados.IndiceDoCampo(campo));
        };
        // The first match wins, so stock hides the other two states: a blocked address with
        // Estoque 1 is green, and a blocked one with a product is navy. Red is left for blocked
        // addresses with neither.
        if (valor(u"Estoque"_s).toInt() == 1)
            cor.Texto = QColor(Qt::darkGreen);
        else if (!valor(u"cdProduto"_s).isNull())
            cor.Texto = QColor(0, 0, 128);
        else if (valor(u"Status"_s).toInt() == 1)
            cor.Texto = QColor(Qt::red);
        else
            cor.Texto = QColor(Qt::black);
        if (cor.Focada) {
            QFont negrito = ui->dbgEnderecos->font();
            negrito.setBold(true);
            cor.Fonte = negrito;
        }
    });
    // Moving through the rows fills the form; MostrarLinha itself ignores the moves caused by
    // loading or filtering.
    connect(&cdsEndereco, &TClientDataSet::AfterScroll, this,
            [this] { TratarAcao([this] { MostrarLinha(); }); });
    // Shows the row even when the click leaves the cursor where it was. The tick column is left
    // out because AlternarMarca handles it and shows the row itself when no tick is allowed.
    connect(ui->dbgEnderecos, &QAbstractItemView::clicked, this, [this](const QModelIndex& indice) {
        if (!ui->dbgEnderecos->ColunaCheckBox(indice.column()))
            TratarAcao([this] { MostrarLinha(); });
    });
    // Unlike a single click, this opens the row for editing; it is ignored while another address
    // is being edited.
    connect(ui->dbgEnderecos, &QAbstractItemView::doubleClicked, this, [this] {
        TratarAcao([this] {
            if (!vgHabilitado && !cdsEndereco.IsEmpty())
                Carregar(cdsEndereco.FieldByName(u"nmEndereco"_s).AsString());
        });
    });
    ui->lblComEstoque->setStyleSheet(u"color: darkgreen;"_s);
    ui->lblPicking->setStyleSheet(u"color: navy;"_s);
    ui->lblInativo->setStyleSheet(u"color: red;"_s);

    connect(ui->EdtEndereco, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { EnderecoSaiu(); }); });
    connect(ui->EdtRua, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { VerificarRua(ui->EdtRua, ui->lblNomeRua); }); });
    connect(ui->EdtSetor, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { VerificarSetor(ui->EdtSetor, ui->lblNomeSetor); }); });
    connect(ui->ImgRua, &QToolButton::clicked, this,
            [this] { TratarAcao([this] { PesquisarRua(ui->EdtRua, ui->lblNomeRua); }); });
    connect(ui->ImgSetor, &QToolButton::clicked, this,
            [this] { TratarAcao([this] { PesquisarSetor(ui->EdtSetor, ui->lblNomeSetor); }); });
    // Only a choice made during editing is checked. Code that sets the buttons blocks the signals
    // of rbBloqueado, so that showing a blocked address does not start the check.
    connect(ui->rbBloqueado, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado && vgHabilitado)
            TratarAcao([this] { VerificarBloqueio(); });
    });
    connect(ui->ImgFiltrar, &QToolButton::clicked, this, [this] { TratarAcao([this] { ListarFiltro(); }); });
    connect(ui->btnBloquear, &QPushButton::clicked, this,
            [this] { TratarAcao([this] { BloquearOuExcluir(false); }); });
    connect(ui->btnExcluir, &QPushButton::clicked, this,
            [this] { TratarAcao([this] { BloquearOuExcluir(true); }); });

    // Tab "Criação de Endereço".
    cdsCreateEnde.SetData(TEndereco::ListaDeCriacao());
    MostrarColunas(ui->dbgCreate, cdsCreateEnde, {{u"Endereco", u"Endereço"}});
    ui->dbgCreate->setAoDesenhar([this](int linha, int, TDBGrid::TCorCelula& cor) {
        // Status 1 marks a row that SalvarCriacao will leave out; it stays in the list in red.
        const int status = cdsCreateEnde.Data().IndiceDoCampo(u"Status"_s);
        cor.Texto = cdsCreateEnde.Valor(linha, status).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
    });
    FLimparEnderecos = new QAction(u"Limpar Endereços"_s, ui->dbgCreate);
    FLimparEnderecos->setObjectName(u"actLimparEnderecos"_s);
    FSalvarEnderecos = new QAction(u"Salvar Endereços"_s, ui->dbgCreate);
    FSalvarEnderecos->setObjectName(u"actSalvarEnderecos"_s);
    // With ActionsContextMenu the grid builds its right-click menu from these actions, so no menu
    // handler is needed.
    ui->dbgCreate->addActions({FLimparEnderecos, FSalvarEnderecos});
    ui->dbgCreate->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(FLimparEnderecos, &QAction::triggered, this, [this] { TratarAcao([this] { LimparCriacao(); }); });
    connect(FSalvarEnderecos, &QAction::triggered, this, [this] { TratarAcao([this] { SalvarCriacao(); }); });
    // One switch fires toggled on both buttons. The handler only reads the resulting state, so
    // running twice does no harm.
    for (QRadioButton* tipo : {ui->rbPicking, ui->rbPallet})
        connect(tipo, &QRadioButton::toggled, this, [this] { EscolherTipoCriacao(); });
    connect(ui->EdtSetorCreate, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { VerificarSetor(ui->EdtSetorCreate, ui->lblNomeSetorCreate); }); });
    connect(ui->EdtRuaCreate, &QLineEdit::editingFinished, this,
            [this] { TratarAcao([this] { VerificarRua(ui->EdtRuaCreate, ui->lblNomeRuaCreate); }); });
    connect(ui->ImgSetorCreate, &QToolButton::clicked, this,
            [this] { TratarAcao([this] { PesquisarSetor(ui->EdtSetorCreate, ui->lblNomeSetorCreate); }); });
    connect(ui->ImgRuaCreate, &QToolButton::clicked, this,
            [this] { TratarAcao([this] { PesquisarRua(ui->EdtRuaCreate, ui->lblNomeRuaCreate); }); });
    for (QLineEdit* rua : {ui->EdtRuaIni, ui->EdtRuaFim})
        connect(rua, &QLineEdit::editingFinished, this,
                [this, rua] { TratarAcao([this, rua] { RuaDaFaixaSaiu(rua); }); });
    // Pairs each final bound with its initial one and the message to show. The lambdas below copy
    // the entry, since this array is gone when the constructor ends; the message pointers stay
    // valid because they point to literals.
    const struct
    {
        QLineEdit* Inicial;
        QLineEdit* Final;
        const char16_t* Mensagem;
    } finais[] = {{ui->EdtPredioIni, ui->EdtPredioFim, u"Prédio final inválida"},
                  {ui->EdtNivelIni, ui->EdtNivelFim, u"Nível final inválida"},
                  {ui->EdtGavetaIni, ui->EdtGavetaFim, u"Gaveta final inválida"}};
    for (const auto& f : finais)
        connect(f.Final, &QLineEdit::editingFinished, this, [this, f] {
            TratarAcao([this, f] { FinalSaiu(f.Inicial, f.Final, QString::fromUtf16(f.Mensagem)); });
        });
    connect(ui->btnGerar, &QPushButton::clicked, this, [this] { TratarAcao([this] { Gerar(); }); });

    // The fields are emptied and the list loaded before the window settles in browsing mode.
    Limpar();
    Desabilitar();
}

TFrmEnderecoCadastrar::~TFrmEnderecoCadastrar() = default;

// Takes the separators out before reading the digits, so the formatted text and the plain one give
// the same number; an empty edit is 0.
qint64 TFrmEnderecoCadastrar::Volume(const QLineEdit* pCampo) const
{
    return numeroDigitado(RemoverCaracteres(pCampo->text()));
}

// ---------------------------------------------------------------- the list

void TFrmEnderecoCadastrar::Listar(const QString& pDe, const QString& pAte)
{
    // Loading new data can move the cursor, and each move would look up an address to show. The
    // rollback restores the previous value rather than false, also when the query throws.
    QScopedValueRollback listando(FListando, true);
    cdsEndereco.SetData(TEndereco::ListarParaMarcar(pDe, pAte, FMascaras, Marca));
    MostrarColunas(ui->dbgEnderecos, cdsEndereco,
                   {{u"Selected", u"Sel.", 30}, {u"Endereco", u"Endereço"}, {u"Volume", u"Capacidade(Cm3)"}});
}

void TFrmEnderecoCadastrar::ListarFiltro()
{
    // An empty bound opens that side of the range: with both empty the list runs from 0 to
    // 999999999. The bounds go to the fields, not just to Listar, because saving, blocking and
    // deleting list again with them.
    FFiltroDe = ui->EdtDe->text().trimmed().isEmpty() ? u"0"_s : ui->EdtDe->text().trimmed();
    FFiltroAte = ui->EdtAte->text().trimmed().isEmpty() ? u"999999999"_s : ui->EdtAte->text().trimmed();
    Listar(FFiltroDe, FFiltroAte);
}

// pLinha counts from 0. The test for the product is on null, not on 0, so any stored product code
// prevents the tick.
bool TFrmEnderecoCadastrar::PodeMarcar(int pLinha) const
{
    const TDataPacket& dados = cdsEndereco.Data();
    const auto valor = [&](const QString& campo) {
        return cdsEndereco.Valor(pLinha, dados.IndiceDoCampo(campo));
    };
    return valor(u"Estoque"_s).toInt() == 0 && valor(u"cdProduto"_s).isNull() &&
           valor(u"Status"_s).toInt() == 0;
}

void TFrmEnderecoCadastrar::AlternarMarca()
{
    if (vgHabilitado || cdsEndereco.IsEmpty())
        return;
    // RecNo counts from 1 and PodeMarcar from 0, so the first record is row 0. A row that can't be
    // ticked is shown in the form instead.
    if (PodeMarcar(cdsEndereco.RecNo() - 1))
        SelecionarRegistro(cdsEndereco, Marca);
    else
        MostrarLinha();
}

void TFrmEnderecoCadastrar::MostrarLinha()
{
    // Showing a row during editing would overwrite what the user typed, hence the first test.
    if (vgHabilitado || FListando || cdsEndereco.IsEmpty())
        return;
    // Only fills the fields: vgEndereco stays as it is, since nothing is being edited yet. The
    // returned object lives until the end of this statement, long enough for Exibir to read it.
    Exibir(*TEndereco::PegarEndereco(-1, cdsEndereco.FieldByName(u"nmEndereco"_s).AsString()));
}

void TFrmEnderecoCadastrar::MostrarTodos()
{
    // The cursor's move shows nothing: the rows may be gone.
    QScopedValueRollback listando(FListando, true);
    cdsEndereco.setFiltered(false);
}

// ---------------------------------------------------------------- modes

void TFrmEnderecoCadastrar::Desabilitar()
{
    // The base runs first so that the lines below have the last word on each control. The address
    // and code edits stay open here because typing an address is one way to load it.
    TfrmPadrao::Desabilitar();
    ui->EdtEndereco->setEnabled(true);
    ui->EdtCodigo->setEnabled(true);
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->EdtRua, ui->EdtSetor, ui->EdtEnderecoFinal,
                                                          ui->grpStatus, ui->EdtVolume, ui->CbTipo})
        campo->setEnabled(false);
    ui->ImgRua->setVisible(false);
    ui->ImgSetor->setVisible(false);
    ui->dbgEnderecos->setEnabled(true);
    // The final address belongs to Novo alone. Hiding it also matters to SalvarRegistro, which
    // reads the edit only while it is visible.
    ui->EdtEnderecoFinal->setVisible(false);
    ui->lblEnderecoFinal->setVisible(false);
    ui->lblEndereco->setText(u"Endereço"_s);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TFrmEnderecoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    // A loaded address keeps its text while it is edited; Novo opens the edit again after calling
    // this.
    ui->EdtEndereco->setEnabled(false);
    ui->EdtCodigo->setEnabled(false);
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->EdtRua, ui->EdtSetor, ui->EdtEnderecoFinal,
                                                          ui->grpStatus, ui->EdtVolume, ui->CbTipo})
        campo->setEnabled(true);
    ui->ImgRua->setVisible(true);
    ui->ImgSetor->setVisible(true);
    // The list is locked so that ticks and row changes can't interfere with the address being
    // edited.
    ui->dbgEnderecos->setEnabled(false);
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->EdtRua->setFocus();
}

void TFrmEnderecoCadastrar::LimparCampos()
{
    for (QLineEdit* campo : {ui->EdtEndereco, ui->EdtEnderecoFinal, ui->EdtRua, ui->EdtSetor, ui->EdtVolume})
        campo->clear();
    if (!ui->EdtCodigo->isEnabled())
        ui->EdtCodigo->clear();
    ui->lblNomeRua->clear();
    ui->lblNomeSetor->clear();
    // Index -1 leaves no type chosen, and SalvarRegistro would turn it into code 0.
    ui->CbTipo->setCurrentIndex(-1);
    // Neither status chosen.
    for (QRadioButton* status : {ui->rbLiberado, ui->rbBloqueado})
        status->setAutoExclusive(false);
    {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // off while both are cleared and comes back right after.
        const QSignalBlocker bloqueio(ui->rbBloqueado);
        ui->rbLiberado->setChecked(false);
        ui->rbBloqueado->setChecked(false);
    }
    for (QRadioButton* status : {ui->rbLiberado, ui->rbBloqueado})
        status->setAutoExclusive(true);
    // Whoever needs an object must create or load it after this call, as Novo and Carregar do.
    vgEndereco.reset();
}

void TFrmEnderecoCadastrar::Limpar()
{
    LimparCampos();
    // Narrows the remembered filter to 0 to 0, so the user's earlier filter is forgotten and later
    // reloads use this range until ListarFiltro sets another.
    FFiltroDe = u"0"_s;
    FFiltroAte = u"0"_s;
    Listar(FFiltroDe, FFiltroAte);
}

void TFrmEnderecoCadastrar::LimparVariaveis()
{
    vgEndereco.reset();
    TfrmPadrao::LimparVariaveis();
}

void TFrmEnderecoCadastrar::Novo()
{
    // Has to come first, because it resets vgEndereco and clears the fields that are filled below.
    Limpar();
    vgEndereco = std::make_unique<TEndereco>();
    ui->EdtEnderecoFinal->setVisible(true);
    ui->lblEnderecoFinal->setVisible(true);
    ui->lblEndereco->setText(u"Endereço Inicial"_s);
    {
        const QSignalBlocker bloqueio(ui->rbBloqueado);
        ui->rbLiberado->setChecked(true);
    }
    ui->EdtVolume->setText(u"0"_s);
    // Habilitar closes the address edit, opens the status group and puts the focus on the street,
    // so the lines after it must stay after it. With the group closed, a new address is saved as
    // free, the state set above.
    Habilitar();
    ui->grpStatus->setEnabled(false);
    ui->EdtEndereco->setEnabled(true);
    ui->EdtEndereco->setFocus();
}

// ---------------------------------------------------------------- showing and loading

void TFrmEnderecoCadastrar::Exibir(const TEndereco& pEndereco)
{
    ui->EdtCodigo->setText(QString::number(pEndereco.Codigo()));
    ui->EdtRua->setText(QString::number(pEndereco.Rua().Codigo()));
    // The street's name is looked up by its code, while the sector's comes with the object. A
    // street that is not found throws, and the remaining fields are not filled.
    VerificarRua(ui->EdtRua, ui->lblNomeRua);
    ui->EdtSetor->setText(QString::number(pEndereco.Setor().Codigo()));
    ui->lblNomeSetor->setText(pEndereco.Setor().Nome());
    // Code 1 is index 0; an address without a type, code 0, gives -1 and leaves the combo empty.
    ui->CbTipo->setCurrentIndex(pEndereco.Tipo().Codigo() - 1);
    ui->EdtEndereco->setText(pEndereco.Endereco());
    // Keeps a blocked address from starting VerificarBloqueio just by being shown. A true status
    // means blocked.
    const QSignalBlocker bloqueio(ui->rbBloqueado);
    (pEndereco.Status() ? ui->rbBloqueado : ui->rbLiberado)->setChecked(true);
    ui->EdtVolume->setText(QLocale().toString(pEndereco.Volume()));
}

void TFrmEnderecoCadastrar::Carregar(const QString& pTexto)
{
    LimparCampos();
    // The same text goes as number and as address; toInt gives 0 when it is not a number or does
    // not fit an int. If the lookup throws, the fields are already empty and the window stays in
    // browsing mode.
    vgEndereco = TEndereco::PegarEndereco(pTexto.toInt(), pTexto);
    Exibir(*vgEndereco);
    // Comes last, so editing starts only when the address was found and shown in full.
    Habilitar();
}

void TFrmEnderecoCadastrar::EnderecoSaiu()
{
    // Taken as a copy before Carregar clears the edit it came from.
    const QString texto = ui->EdtEndereco->text().trimmed();
    if (vgHabilitado || texto.isEmpty())
        return;
    try {
        Carregar(texto);
    } catch (const Exception&) {
        // The user goes back to the edit to correct it, and the same exception travels on to the
        // caller.
        ui->EdtEndereco->setFocus();
        throw;
    }
}

void TFrmEnderecoCadastrar::VerificarBloqueio()
{
    const QString codigo = ui->EdtEndereco->text().trimmed();
    if (codigo.isEmpty())
        return;
    // Puts just this address in the grid to read its current stock and product. The remembered
    // filter is untouched, so the list after saving is the user's own again.
    Listar(codigo, codigo);
    const TDataPacket dados = cdsEndereco.Data();
    // Undoes the choice and then throws, so the first refusal ends the method. Stock is looked for
    // before picking use, and its message wins when both apply.
    const auto voltar = [this](const QString& mensagem) {
        const QSignalBlocker bloqueio(ui->rbBloqueado);
        ui->rbLiberado->setChecked(true);
        throw Exception(mensagem);
    };
    for (int i = 0; i < dados.RecordCount(); ++i)
        if (dados.AsInteger(i, u"Estoque"_s) == 1)
            voltar(u"Endereço com estoque, não pode ser bloqueado!"_s);
    for (int i = 0; i < dados.RecordCount(); ++i)
        if (!dados.Value(i, u"cdProduto"_s).isNull())
            voltar(u"Endereço usado para picking do produto("_s + dados.AsString(i, u"cdProduto"_s) +
                   u")!"_s);
}

// ---------------------------------------------------------------- streets and sectors

void TFrmEnderecoCadastrar::VerificarRua(QLineEdit* pCampo, QLabel* pNome)
{
    // Cleared before any check, so a wrong code never stays beside the name of the previous
    // street. An empty code is accepted here; SalvarRegistro demands it by itself.
    pNome->clear();
    const QString texto = pCampo->text().trimmed();
    if (texto.isEmpty())
        return;
    TDataPacket ruas;
    try {
        ruas = TRuaPicking::Pesquisar(texto, {});
    } catch (const Exception&) {
        // A code that is not a number is no street.
    }
    // A failed search leaves the packet empty too, so an unreadable code and an unknown one end in
    // the same message.
    if (ruas.IsEmpty()) {
        pCampo->setFocus();
        throw Exception(u"Rua Inválida."_s);
    }
    pNome->setText(ruas.AsString(0, u"NmEnderecoRua"_s));
}

void TFrmEnderecoCadastrar::VerificarSetor(QLineEdit* pCampo, QLabel* pNome)
{
    pNome->clear();
    const QString texto = pCampo->text().trimmed();
    if (texto.isEmpty())
        return;
    try {
        // Text that is not a number becomes sector 0 and goes through the same lookup.
        const std::unique_ptr<TEnderecoSetor> setor = TEnderecoSetor::PegarSetor(texto.toInt());
        // A sector without a name counts as not found. This exception is caught just below like
        // those of the lookup, so every failure returns the focus to the edit.
        if (setor->Nome().trimmed().isEmpty())
            throw Exception(u"Setor Inválido..."_s);
        pNome->setText(setor->Nome());
    } catch (const Exception&) {
        pCampo->setFocus();
        throw;
    }
}

void TFrmEnderecoCadastrar::PesquisarRua(QLineEdit* pCampo, QLabel* pNome)
{
    TFrmRuaPickingPesquisar dialogo(this);
    // Only a negative code means that no street was chosen, so street 0 is accepted; in
    // PesquisarSetor it is 0 that means none.
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoRua() < 0)
        return;
    pCampo->setText(QString::number(dialogo.CdEnderecoRua()));
    // setText does not emit editingFinished, so the name has to be fetched by hand.
    VerificarRua(pCampo, pNome);
}

void TFrmEnderecoCadastrar::PesquisarSetor(QLineEdit* pCampo, QLabel* pNome)
{
    TFrmEnderecoSetorPesquisar dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || dialogo.CdEnderecoSetor() == 0)
        return;
    pCampo->setText(QString::number(dialogo.CdEnderecoSetor()));
    VerificarSetor(pCampo, pNome);
}

// ---------------------------------------------------------------- save

void TFrmEnderecoCadastrar::SalvarRegistro()
{
    const QString inicial = ui->EdtEndereco->text().trimmed();
    // An empty final means a single address, the case whenever an existing one is edited.
    const QString final =
        ui->EdtEnderecoFinal->isVisible() ? ui->EdtEnderecoFinal->text().trimmed() : QString();
    // The problems are gathered and shown together, so the user can correct them in one go.
    QStringList falhas;
    if (inicial.isEmpty())
        falhas << u"Informe o Endereço para cadastro!"_s;
    if (ui->EdtRua->text().trimmed().isEmpty())
        falhas << u"Informe a Rua para vincular o Endereço!"_s;
    if (ui->EdtSetor->text().trimmed().isEmpty())
        falhas << u"Informe o Setor para vincular o Endereço!"_s;
    int volume = 0;
    try {
        volume = TEndereco::CapacidadeValida(Volume(ui->EdtVolume));
    } catch (const Exception& e) {
        falhas << e.Message();
    }
    QStringList codigos;
    if (!inicial.isEmpty()) {
        try {
            // Expands the range into its codes, or throws when the bounds don't form one; the
            // message then joins the others.
            codigos = TEndereco::CodigosDaFaixa(inicial, final);
        } catch (const Exception& e) {
            falhas << e.Message();
        }
    }
    if (!falhas.isEmpty()) {
        informar(falhas.join(u'\r'));
    } else {
        // Every code of the range, whatever its status and type, other than the one edited.
        const int chave = ui->EdtCodigo->text().trimmed().toInt();
        // Gives the code of each address that already exists. When address 15 is edited, a hit
        // with value 15 is itself and passes, while 22 is a clash. With an empty code edit chave
        // is 0 and any other value clashes.
        const QHash<QString, int> existentes = TEndereco::Existentes(codigos);
        for (auto it = existentes.cbegin(); it != existentes.cend(); ++it)
            if (it.value() != chave) {
                falhas << (final.isEmpty()
                               ? u"Endereço inválido...! Endereço já cadastrado."_s
                               : u"Faixa de Endereço inválida...! Já existe(m) Endereço(s) nesta faixa."_s);
                informar(falhas.constLast());
                break;
            }
    }
    // The details were already shown; this exception stops the save and leaves the window in
    // editing with the typed values.
    if (!falhas.isEmpty())
        throw Exception(u"Não foi possível Salvar os dados do Endereço."_s);
    // Checked again at the moment of saving; both also refresh the name labels, which are copied
    // into the object below.
    VerificarRua(ui->EdtRua, ui->lblNomeRua);
    VerificarSetor(ui->EdtSetor, ui->lblNomeSetor);

    ComAguarde([&] {
        if (!vgEndereco)
            vgEndereco = std::make_unique<TEndereco>();
        vgEndereco->setCodigo(ui->EdtCodigo->text().trimmed().toInt());
        // The street is replaced by a new object, while sector and type are changed in place.
        vgEndereco->setRua(
            std::make_unique<TEnderecoRua>(ui->EdtRua->text().toInt(), ui->lblNomeRua->text()));
        vgEndereco->Setor().setCodigo(ui->EdtSetor->text().toInt());
        vgEndereco->Setor().setNome(ui->lblNomeSetor->text());
        vgEndereco->Tipo().setCodigo(ui->CbTipo->currentIndex() + 1);
        vgEndereco->setVolume(volume);
        vgEndereco->setStatus(ui->rbBloqueado->isChecked());
        // A code other than 0 updates that one address. Code 0 creates the range from inicial to
        // final, and the object serves as the model for its other values.
        if (vgEndereco->Codigo() != 0) {
            vgEndereco->setEndereco(inicial);
            vgEndereco->Salvar(*vgHistorico);
        } else {
            vgEndereco->SalvarFaixa(inicial, final, *vgHistorico);
        }
    });
    // Reached only when the save did not throw, so a failure keeps the typed data.
    LimparCampos();
    Listar(FFiltroDe, FFiltroAte);
}

// ---------------------------------------------------------------- block and delete

void TFrmEnderecoCadastrar::BloquearOuExcluir(bool pExcluir)
{
    if (!cdsEndereco.Active())
        throw Exception(u"Selecione os endereços desejado(s)!"_s);
    {
        // Filtering moves the cursor, and without this the form would show rows while the ticked
        // ones are being gathered.
        QScopedValueRollback listando(FListando, true);
        cdsEndereco.setFilter(Marca + u" = 1"_s);
        cdsEndereco.setFiltered(true);
    }
    if (cdsEndereco.IsEmpty()) {
        // Every way out has to remove the filter, or the grid would keep showing only ticked rows.
        MostrarTodos();
        throw Exception(u"Selecione os endereços desejado(s)!"_s);
    }
    if (TDialogo::Mensagem(u"Deseja realmente "_s + (pExcluir ? u"EXCLUIR"_s : u"BLOQUEAR"_s) +
                               u" os Endereços?"_s,
                           pExcluir ? u"Excluir Endereço"_s : u"Bloquear Endereço"_s, TIcone::Pergunta,
                           mbYes | mbNo) != mbYes) {
        MostrarTodos();
        return;
    }
    // The ticked rows as they are now: the work changes what a new list would show.
    const TDataPacket dados = cdsEndereco.Data();
    for (int i = 0; i < dados.RecordCount(); ++i) {
        // The tick is tested on the packet itself, so an unticked row can't be touched even if the
        // packet holds more than the filter shows.
        if (dados.AsInteger(i, Marca) != 1)
            continue;
        const QString codigo = dados.AsString(i, u"nmEndereco"_s);
        std::unique_ptr<TEndereco> endereco;
        try {
            // Stock that arrived after the tick keeps the address.
            const TDataPacket atual = TEndereco::ListarEnderecos(codigo, codigo, 3, 3, {}, u'T');
            bool emUso = false;
            for (int j = 0; j < atual.RecordCount(); ++j)
                emUso = emUso || atual.AsInteger(j, u"Estoque"_s) == 1;
            // An address in use is reported and skipped; the other ticked ones still go on.
            if (emUso) {
                informar(u"O Endereco("_s + codigo + u") está em uso"_s);
                continue;
            }
            AtualizarHistorico();
            endereco = TEndereco::PegarEndereco(0, codigo);
        } catch (const Exception& e) {
            // A failure while reading ends the whole run, but the addresses already handled stay
            // blocked or deleted.
            MostrarTodos();
            throw Exception(u"Ocorreu um erro("_s + e.Message() + u')');
        }
        // A failure here concerns one address only: it is reported and the loop takes the next.
        try {
            if (pExcluir)
                TEndereco::Excluir(endereco->Codigo(), *vgHistorico);
            else
                TEndereco::BlockAddress(endereco->Codigo(), *vgHistorico);
        } catch (const Exception& e) {
            informar((pExcluir ? u"Não foi possível Excluir o endereço("_s + codigo +
                                     u"). O mesmo já foi utilizado. Bloquei👆o endereço. "_s
                               : u"Não foi possível Bloquear o endereço("_s + codigo + u")."_s) +
                     u'\r' + e.Message());
        }
    }
    // The filter goes before the new list comes, otherwise it would also be applied to the fresh
    // rows.
    MostrarTodos();
    Listar(FFiltroDe, FFiltroAte);
}

// ---------------------------------------------------------------- tab "Criação de Endereço"

void TFrmEnderecoCadastrar::EscolherTipoCriacao()
{
    const bool picking = ui->rbPicking->isChecked();
    // Picking addresses have a fixed level, 00, so both edits are filled and locked. Choosing
    // pallet unlocks them and keeps their text.
    if (picking) {
        ui->EdtNivelIni->setText(u"00"_s);
        ui->EdtNivelFim->setText(u"00"_s);
    }
    ui->EdtNivelIni->setEnabled(!picking);
    ui->EdtNivelFim->setEnabled(!picking);
}

void TFrmEnderecoCadastrar::RuaDaFaixaSaiu(QLineEdit* pCampo)
{
    // Only the two typed bounds: the streets between them are not checked.
    if (TRuaPicking::NomeReservado(pCampo->text())) {
        pCampo->setFocus();
        throw Exception(TRuaPicking::MensagemNomeReservado());
    }
}

void TFrmEnderecoCadastrar::FinalSaiu(QLineEdit* pInicial, QLineEdit* pFinal, const QString& pMensagem)
{
    // An empty final bound passes, and so does one equal to the initial. The comparison is by
    // number: from 10 to 9 is refused, while from 9 to 010 is accepted, which a comparison of
    // texts would get wrong.
    if (!pFinal->text().trimmed().isEmpty() && numeroDaFaixa(pFinal) < numeroDaFaixa(pInicial)) {
        pFinal->setFocus();
        throw Exception(pMensagem);
    }
}

void TFrmEnderecoCadastrar::Gerar()
{
    const bool pallet = ui->rbPallet->isChecked();
    if (!pallet && !ui->rbPicking->isChecked())
        throw Exception(u"Informe o tipo de Endereco!!!"_s);
    // Sector and street are not used to build the list; they are demanded now and read again by
    // SalvarCriacao.
    if (numero(ui->EdtSetorCreate) == 0)
        throw Exception(u"Informe o setor referente aos endereços"_s);
    if (numero(ui->EdtRuaCreate) == 0)
        throw Exception(u"Informe a Rua de Picking referente aos endereços"_s);
    TEndereco::TEstrutura e;
    e.RuaInicial = numeroDaFaixa(ui->EdtRuaIni);
    e.RuaFinal = numeroDaFaixa(ui->EdtRuaFim);
    e.PredioInicial = numeroDaFaixa(ui->EdtPredioIni);
    e.PredioFinal = numeroDaFaixa(ui->EdtPredioFim);
    e.NivelInicial = numeroDaFaixa(ui->EdtNivelIni);
    e.NivelFinal = numeroDaFaixa(ui->EdtNivelFim);
    e.PosicaoInicial = numeroDaFaixa(ui->EdtGavetaIni);
    e.PosicaoFinal = numeroDaFaixa(ui->EdtGavetaFim);
    // Empty or non-numeric text reads as 0 and is refused here. The final bounds are not tested:
    // an empty one goes to AcrescentarEstrutura as 0.
    if (e.RuaInicial <= 0)
        throw Exception(u"Rua inicial inválida!!!"_s);
    if (e.PredioInicial <= 0)
        throw Exception(u"Prédio inicial inválida!!!"_s);
    // Only for pallets, because picking has its level fixed at 00, which reads as 0.
    if (pallet && e.NivelInicial <= 0)
        throw Exception(u"Nível inicial inválida!!!"_s);
    if (e.PosicaoInicial <= 0)
        throw Exception(u"Gaveta/Apto inicial inválida!!!"_s);
    // Repeats the check made on leaving each edit, since that one only warns and does not stop the
    // user from pressing the button.
    RuaDaFaixaSaiu(ui->EdtRuaIni);
    RuaDaFaixaSaiu(ui->EdtRuaFim);

    // The new addresses are added to a copy, and the grid takes it only afterwards. If the call
    // throws, the list on screen is unchanged; if not, it keeps the rows of earlier runs.
    TDataPacket lista = cdsCreateEnde.Data();
    const int acrescentados = TEndereco::AcrescentarEstrutura(
        lista, e, pallet ? FMascaras.Pallet : FMascaras.Picking, Volume(ui->EdtVolumePadrao));
    cdsCreateEnde.SetData(lista);
    MostrarColunas(ui->dbgCreate, cdsCreateEnde, {{u"Endereco", u"Endereço"}});
    for (QLineEdit* campo :
         {ui->EdtRuaIni, ui->EdtRuaFim, ui->EdtPredioIni, ui->EdtPredioFim, ui->EdtNivelIni, ui->EdtNivelFim,
          ui->EdtGavetaIni, ui->EdtGavetaFim, ui->EdtVolumePadrao})
        campo->clear();
    // The loop above also emptied the levels; with picking chosen this writes 00 back, so the next
    // run can start at once.
    EscolherTipoCriacao();
    ui->EdtRuaIni->setFocus();
    cdsCreateEnde.First();
    informar(u"Adicionado "_s + QString::number(acrescentados) +
             u" novos endereços na lista para criação."_s + u'\r' +
             u"Pressione com o botão direito sobre a grid de endereços para mais opções, ou adicione novos "
             u"endereços..."_s);
}

void TFrmEnderecoCadastrar::LimparCriacao()
{
    // Starts again from a fresh creation list, the same way the constructor does; nothing stored
    // is affected.
    cdsCreateEnde.SetData(TEndereco::ListaDeCriacao());
    MostrarColunas(ui->dbgCreate, cdsCreateEnde, {{u"Endereco", u"Endereço"}});
}

void TFrmEnderecoCadastrar::SalvarCriacao()
{
    if (cdsCreateEnde.IsEmpty())
        throw Exception(u"Define os parâmetros e gere os endereços!"_s);
    // Asked again because the edits may have changed since Gerar. The sector and street they hold
    // now apply to every row, including those generated earlier with other values.
    if (numero(ui->EdtSetorCreate) == 0)
        throw Exception(u"Informe o setor referente aos endereços"_s);
    if (numero(ui->EdtRuaCreate) == 0)
        throw Exception(u"Informe a Rua de Picking referente aos endereços"_s);
    VerificarSetor(ui->EdtSetorCreate, ui->lblNomeSetorCreate);
    VerificarRua(ui->EdtRuaCreate, ui->lblNomeRuaCreate);
    const TDataPacket dados = cdsCreateEnde.Data();
    QList<TEndereco::TNovoEndereco> novos;
    // Only rows with Status 0 are sent: of 10 rows with 3 in red, novos gets 7.
    for (int i = 0; i < dados.RecordCount(); ++i)
        if (dados.AsInteger(i, u"Status"_s) == 0)
            novos.append({dados.AsString(i, u"NmEndereco"_s), dados.AsInteger(i, u"VolumePadrao"_s)});
    int criados = 0;
    ComAguarde([&] {
        // criados is written through the reference and read after ComAguarde returns, for the
        // message below.
        criados = TEndereco::SalvarCreateEnd(novos, numero(ui->EdtRuaCreate), numero(ui->EdtSetorCreate));
    });
    informar(u"Foram Criados "_s + QString::number(criados) + u" novos endereços..."_s);
    // Comes after the save, so a failure leaves the list in place for another try.
    LimparCriacao();
}
