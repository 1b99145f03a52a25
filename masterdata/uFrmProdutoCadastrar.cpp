/*
 * Edits the warehouse data of one product. CarregarProduto clears the form, fetches the product
 * into vgProduto, shows it, unlocks the fields and lists its stock by address; SalvarRegistro
 * checks the fields, copies them into the same object, saves it and clears again. The stock list,
 * the child windows and the save all need a non-null vgProduto. Habilitar locks the code field and
 * Desabilitar frees it, and Limpar and event read that state to tell editing from idle.
 * FControles, reloaded by Limpar, links the control type shown in the combo to its code at save
 * time.
 */
#include "masterdata/uFrmProdutoCadastrar.h"
#include "ui_uFrmProdutoCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoControle.h"

#include <QEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Must equal the entry's name in the combo: SairDoEndereco searches for it to preselect the type,
// and SalvarRegistro compares it with the current text.
const QString ControleLote = u"Lote"_s;
const QString MensagemSNGPC =
    u"Este produto está vinculado a um endereço de setor que controla o SNGPC. Informe  o campo \"Tipo de "
    u"Controle\" com o valor \"Lote\" ou selecione o endereço de um setor não controlado."_s;
} // namespace

TfrmProdutoCadastrar::TfrmProdutoCadastrar(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::frmProdutoCadastrar>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroProdutos);
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);
    Ligar();
    Limpar();
    Desabilitar();
}

TfrmProdutoCadastrar::~TfrmProdutoCadastrar() = default;

void TfrmProdutoCadastrar::LigarNumero(QLineEdit* campo, bool padraoUm)
{
    SoNumeros(campo);
    // A field left empty takes its default, selected.
    connect(campo, &QLineEdit::editingFinished, this, [campo, padraoUm] {
        // Disabling a focused field takes its focus away and can end the editing too; the enabled
        // test keeps a default out of a form that is being locked.
        if (campo->isEnabled() && campo->text().trimmed().isEmpty()) {
            campo->setText(padraoUm ? u"1"_s : u"0"_s);
            campo->selectAll();
        }
    });
}

void TfrmProdutoCadastrar::Ligar()
{
    for (QLineEdit* campo :
         {ui->edtEmbalagem, ui->edtAltura, ui->edtLargura, ui->edtComprimento, ui->edtPeso})
        LigarNumero(campo, true);
    for (QLineEdit* campo : {ui->edtMinimo, ui->edtMaximo, ui->edtValidadeEntrada, ui->edtValidadeSaida})
        LigarNumero(campo, false);
    ui->dbgEnderecos->setDataSet(&cdsEnderecos);
    ui->dbgEnderecos->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        // The expiry is read by the number of the row being drawn, which need not be the current
        // row of the data set.
        const int vencimento = cdsEnderecos.FieldByName(u"DtVencimento"_s).Index();
        cor.Fundo =
            CorDaCelula(cdsEnderecos.FieldDef(campo).Name, cdsEnderecos.Valor(linha, vencimento).toDateTime(),
                        QDateTime::currentDateTime());
        cor.Texto = Qt::black;
        // Background and text colour are set alike for selected and unselected cells, so bold is
        // what this handler adds to mark the selected cell of the focused grid.
        if (cor.Selecionada && cor.Focada) {
            QFont fonte = ui->dbgEnderecos->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });

    LigarCampoCodigo(ui->edtCodigo, [this](const QString& codigo) { CarregarProduto(codigo); });
    connect(ui->btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    // textChanged also fires when the program sets the text, so the volume follows Exibir and
    // Limpar as well as typing.
    for (QLineEdit* medida : {ui->edtAltura, ui->edtLargura, ui->edtComprimento})
        connect(medida, &QLineEdit::textChanged, this, [this] { AtualizarVolume(); });
    connect(ui->edtEndereco, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { SairDoEndereco(); }); });
    // The filter depends on this box, so a change lists the stock again; with no product loaded
    // ListarEnderecos just closes the list.
    connect(ui->chkEstoqueNegativo, &QCheckBox::toggled, this,
            [this] { Tratar([this] { ListarEnderecos(); }); });
    connect(ui->btnEANs, &QPushButton::clicked, this, [this] { Tratar([this] { AbrirEANs(); }); });
    connect(ui->btnLotes, &QPushButton::clicked, this, [this] { Tratar([this] { AbrirLotes(); }); });
}

bool TfrmProdutoCadastrar::event(QEvent* evento)
{
    // Coming back to an idle window puts the cursor in the code field. During an edit that field
    // is disabled, so the focus is left where it was.
    if (evento->type() == QEvent::WindowActivate && ui->edtCodigo->isEnabled())
        ui->edtCodigo->setFocus();
    return TfrmPadrao::event(evento);
}

// The first match wins: the two quantity columns keep their fixed colour whatever the expiry, and
// only the other columns show it. A lot expiring at this very moment counts as expired, one
// expiring in five months falls within the six-month band, and one expiring in seven months stays
// white, as does a lot without a valid date.
QColor TfrmProdutoCadastrar::CorDaCelula(const QString& pCampo, const QDateTime& pVencimento,
                                         const QDateTime& pAgora)
{
    if (pCampo == u"Saldo"_s)
        return QColor(53, 255, 53);
    if (pCampo == u"QtReservada"_s)
        return QColor(192, 192, 192);
    if (pVencimento.isValid() && pVencimento <= pAgora)
        return QColor(254, 129, 122);
    if (pVencimento.isValid() && pVencimento <= pAgora.addMonths(6))
        return QColor(255, 255, 168);
    return Qt::white;
}

// ---------------------------------------------------------------- loading

void TfrmProdutoCadastrar::CarregarProduto(const QString& pCodigo)
{
    if (pCodigo.trimmed().isEmpty())
        return;
    // Clearing comes before the fetch, so if PegarCadastro raises, no earlier product is left on
    // screen or in vgProduto. Exibir and ListarEnderecos read vgProduto and therefore follow it.
    Limpar();
    vgProduto = TProduto::PegarCadastro(pCodigo);
    Exibir();
    Habilitar();
    ListarEnderecos();
}

void TfrmProdutoCadastrar::Exibir()
{
    // Setting the text would otherwise emit textChanged and set off whatever is connected to the
    // code field while the product is being shown.
    const QSignalBlocker semLimpar(ui->edtCodigo);
    const QString codigo = QString::number(vgProduto->Codigo());
    ui->edtCodigo->setText(codigo);
    ui->edtProduto->setText(vgProduto->Nome());
    ui->edtFabricante->setText(vgProduto->Fabricante().Nome());
    ui->edtCodigoEndereco->setText(codigo);
    ui->edtProdutoEndereco->setText(vgProduto->Nome());
    const TEndereco* endereco = vgProduto->Endereco();
    // A product without a fixed address gives a null pointer here and leaves the field empty;
    // otherwise the stored address is shown through the picking mask.
    ui->edtEndereco->setText(endereco ? AplicarMascara(endereco->Endereco(), FMascaraPicking) : QString());
    // findText gives -1 for a name that is not in the combo, and the first entry is then selected.
    const int item = ui->cbbTipoControle->findText(vgProduto->Controle().Nome());
    ui->cbbTipoControle->setCurrentIndex(item >= 0 ? item : 0);
    ui->edtEmbalagem->setText(QString::number(vgProduto->Embalagem()));
    ui->edtAltura->setText(QString::number(vgProduto->Altura()));
    ui->edtLargura->setText(QString::number(vgProduto->Largura()));
    ui->edtComprimento->setText(QString::number(vgProduto->Comprimento()));
    ui->edtPeso->setText(QString::number(vgProduto->Peso()));
    ui->chkLiquido->setChecked(vgProduto->Liquido());
    ui->edtMinimo->setText(QString::number(vgProduto->EstoqueMinimo()));
    ui->edtMaximo->setText(QString::number(vgProduto->EstoqueMaximo()));
    ui->edtValidadeEntrada->setText(QString::number(vgProduto->ValidadeMinimaEntrada()));
    ui->edtValidadeSaida->setText(QString::number(vgProduto->ValidadeMinimaSaida()));
    ui->lblEstResuprimento->setText(u"Est. Resuprimento"_s);
    ui->lblEstCrossdocking->setText(u"Est. Crossdocking"_s);
    ui->lblEstTotal->setText(u"Estoque Total"_s);
    ui->edtEstResuprimento->setText(QString::number(vgProduto->QtdEstoque()));
    ui->edtEstCrossdocking->setText(QString::number(vgProduto->QtdCrosDocking()));
    ui->edtEstTotal->setText(QString::number(vgProduto->QtdEstoqueGeral()));
    AtualizarVolume();
}

void TfrmProdutoCadastrar::ListarControles()
{
    // The packet is kept as well as the combo, because SalvarRegistro finds the code of the chosen
    // type in it by name.
    FControles = TProdutoControle::ListarControlesDeProduto();
    ui->cbbTipoControle->clear();
    for (int i = 0; i < FControles.RecordCount(); ++i)
        ui->cbbTipoControle->addItem(FControles.AsString(i, u"nmProdutoControle"_s),
                                     FControles.AsInteger(i, u"cdProdutoControle"_s));
    ui->cbbTipoControle->setCurrentIndex(ui->cbbTipoControle->count() > 0 ? 0 : -1);
}

void TfrmProdutoCadastrar::ListarEnderecos()
{
    // Without a product there is no code to query, so the list is closed instead of keeping the
    // rows of the previous one.
    if (!vgProduto) {
        cdsEnderecos.Close();
        return;
    }
    cdsEnderecos.SetData(TProduto::ListarEstoquePorEndereco(vgProduto->Codigo()));
    // With the box unticked only rows with a quantity above zero remain; ticking it drops the
    // filter, so zero and negative balances appear too.
    cdsEnderecos.setFilter(ui->chkEstoqueNegativo->isChecked() ? QString() : u"(Quantidade > 0)"_s);
    cdsEnderecos.setFiltered(!ui->chkEstoqueNegativo->isChecked());
}

void TfrmProdutoCadastrar::AtualizarVolume()
{
    // toInt gives 0 for an empty or non-numeric field, so the volume can be worked out while the
    // measures are still being typed.
    ui->edtVolume->setText(QString::number(TProduto::CalcularVolume(
        ui->edtAltura->text().toInt(), ui->edtLargura->text().toInt(), ui->edtComprimento->text().toInt())));
}

// ---------------------------------------------------------------- the picking address

void TfrmProdutoCadastrar::SairDoEndereco()
{
    // A locked or blank field needs no check; leaving it blank is how the fixed address is removed
    // at save time.
    if (!ui->edtEndereco->isEnabled() || ui->edtEndereco->text().trimmed().isEmpty())
        return;
    const QString digitos = RemoverCaracteres(ui->edtEndereco->text());
    const QString mascarado = AplicarMascara(digitos, FMascaraPicking);
    const TDataPacket produtos = TProduto::Pesquisar(QString(), QString(), digitos);
    // Finding the product itself at its own address is no conflict. With product 120 on screen, a
    // first row of 120 passes and a first row of 345 is refused.
    if (!produtos.IsEmpty() && produtos.AsString(0, u"cdProduto"_s) != ui->edtCodigo->text().trimmed()) {
        const QString mensagem = u"O endereço informado("_s + mascarado +
                                 u") já está vinculado a outro produto!"_s + u"\r\n\r\nCódigo: "_s +
                                 produtos.AsString(0, u"cdProduto"_s) + u"\r\nProduto: "_s +
                                 produtos.AsString(0, u"nmProduto"_s);
        // The field is emptied before the message opens: the dialog takes the focus, which can end
        // the editing once more, and the blank text then makes that second call return at the top.
        ui->edtEndereco->clear();
        ui->edtEndereco->setFocus();
        TDialogo::Mensagem(mensagem, TituloDaAplicacao(), TIcone::Aviso, mbOK);
        return;
    }
    const std::unique_ptr<TEndereco> endereco = TEndereco::PegarEndereco(0, digitos);
    // A true status is treated as a blocked address; the field is emptied before raising, so the
    // refused address does not stay to be saved.
    if (endereco->Status()) {
        ui->edtEndereco->clear();
        throw Exception(u"Endereço("_s + mascarado + u") bloqueado. Não permite uso!"_s);
    }
    // The type is only preselected here and the user can still change it, which is why
    // SalvarRegistro tests the same rule again.
    if (TEndereco::IsEnderecoControleSNGPC(digitos)) {
        const int lote = ui->cbbTipoControle->findText(ControleLote);
        if (lote >= 0)
            ui->cbbTipoControle->setCurrentIndex(lote);
    }
}

// ---------------------------------------------------------------- bar codes and lots

// Each opens (or brings forward) its window as the menu does, and loads the product in it.
void TfrmProdutoCadastrar::AbrirEANs()
{
    if (!vgProduto)
        return;
    const QString codigo = QString::number(vgProduto->Codigo());
    // Held in a QPointer, so JanelaEAN() gives null by itself once that window is destroyed.
    FJanelaEAN = AbrirJanela<TfrmProdutoCadastrarEAN>(
        this, true, [&codigo](TfrmProdutoCadastrarEAN& janela) { janela.CarregarProduto(codigo); });
}

void TfrmProdutoCadastrar::AbrirLotes()
{
    if (!vgProduto)
        return;
    const QString codigo = QString::number(vgProduto->Codigo());
    FJanelaLote = AbrirJanela<TfrmProdutoCadastrarLote>(
        this, true, [&codigo](TfrmProdutoCadastrarLote& janela) { janela.CarregarProduto(codigo); });
}

// ---------------------------------------------------------------- modes

void TfrmProdutoCadastrar::Desabilitar()
{
    // The base class runs first and the lines after it set this window's own controls, so their
    // state is the one that stands.
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->btnPesquisar->setEnabled(true);
    // The same controls are listed in Habilitar; a field added to one list has to go into the
    // other, or it stays locked or stays open.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->edtEndereco, ui->cbbTipoControle, ui->edtEmbalagem, ui->edtAltura, ui->edtLargura,
             ui->edtComprimento, ui->edtPeso, ui->chkLiquido, ui->edtMinimo, ui->edtMaximo,
             ui->edtValidadeEntrada, ui->edtValidadeSaida, ui->btnEANs, ui->btnLotes, ui->chkEstoqueNegativo,
             ui->dbgEnderecos})
        w->setEnabled(false);
    HabilitarAtalhos({aPesquisar});
    ui->pgcProduto->setCurrentIndex(0);
    // An inactive window does not ask for the focus; event() gives it to the code field when the
    // window is activated.
    if (isActiveWindow())
        ui->edtCodigo->setFocus();
}

void TfrmProdutoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->btnPesquisar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->edtEndereco, ui->cbbTipoControle, ui->edtEmbalagem, ui->edtAltura, ui->edtLargura,
             ui->edtComprimento, ui->edtPeso, ui->chkLiquido, ui->edtMinimo, ui->edtMaximo,
             ui->edtValidadeEntrada, ui->edtValidadeSaida, ui->btnEANs, ui->btnLotes, ui->chkEstoqueNegativo,
             ui->dbgEnderecos})
        w->setEnabled(true);
    // Search is left out while editing, as loading another product would clear the changes not yet
    // saved.
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtEndereco->setFocus();
}

void TfrmProdutoCadastrar::Limpar()
{
    // Reloading the types also puts the combo back on its first entry, so it needs no clearing
    // below.
    ListarControles();
    const QSignalBlocker semLimpar(ui->edtCodigo);
    // The code goes only when it is locked, that is, after an edit. In idle mode it may be the
    // code just typed, which CarregarProduto is about to load, so it stays.
    if (!ui->edtCodigo->isEnabled())
        ui->edtCodigo->clear();
    // edtVolume stands after the three measures on purpose: clearing each of them fires
    // textChanged and writes a volume again, so an earlier clear would be undone.
    for (QLineEdit* campo :
         {ui->edtProduto, ui->edtFabricante, ui->edtEndereco, ui->edtEmbalagem, ui->edtAltura, ui->edtLargura,
          ui->edtComprimento, ui->edtVolume, ui->edtPeso, ui->edtMinimo, ui->edtMaximo,
          ui->edtValidadeEntrada, ui->edtValidadeSaida, ui->edtEstResuprimento, ui->edtEstCrossdocking,
          ui->edtEstTotal, ui->edtCodigoEndereco, ui->edtProdutoEndereco})
        campo->clear();
    ui->chkLiquido->setChecked(false);
    cdsEnderecos.Close();
    ui->pgcProduto->setCurrentIndex(0);
    vgProduto.reset();
}

void TfrmProdutoCadastrar::LimparVariaveis()
{
    vgProduto.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmProdutoCadastrar::Pesquisar()
{
    const qint64 codigo = TfrmProdutoPesquisar::Escolher(this);
    // A cancelled search gives 0 and leaves the window as it was.
    if (codigo == 0)
        return;
    CarregarProduto(QString::number(codigo));
}

// ---------------------------------------------------------------- save

void TfrmProdutoCadastrar::SalvarRegistro()
{
    // Everything below uses vgProduto without another test, so the method has to end here when no
    // product is loaded.
    if (!vgProduto)
        Abort();
    // The steps below count on this call not returning: they go on to read the first row found or
    // to use the number parsed.
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        campo->setFocus();
        LogException(mensagem);
    };
    // Pasted text reaches the numeric fields too: each is read whole here.
    const auto inteiro = [&recusar](QLineEdit* campo, const QString& mensagem) {
        // toInt refuses the whole text if any part of it is no number: " 12 " gives 12 after
        // trimming, while "12a", a blank field or a value beyond the range of int is refused.
        bool ok = false;
        const int valor = campo->text().trimmed().toInt(&ok);
        if (!ok)
            recusar(campo, mensagem);
        return valor;
    };

    const QString endereco = RemoverCaracteresEspeciais(ui->edtEndereco->text());
    // A typed address must be found, and the first match becomes the fixed address; a field left
    // empty takes the address off the product.
    if (!endereco.isEmpty()) {
        const TDataPacket achados = TEndereco::Pesquisar(ui->edtEndereco->text());
        if (achados.IsEmpty())
            recusar(ui->edtEndereco, u"Endereço não encontrado!"_s);
        vgProduto->setEndereco(TEndereco::PegarEndereco(achados.AsInteger(0, u"cdEndereco"_s)));
    } else {
        vgProduto->setEndereco(nullptr);
    }
    // Tested again at save time, since the type may have been changed after SairDoEndereco
    // preselected it.
    const QString digitos = RemoverCaracteres(ui->edtEndereco->text());
    if (!digitos.isEmpty() && TEndereco::IsEnderecoControleSNGPC(digitos) &&
        ui->cbbTipoControle->currentText() != ControleLote)
        recusar(ui->cbbTipoControle, MensagemSNGPC);

    // The code is looked up by the name shown; -1 remains when no row of FControles carries that
    // name, and the save is then refused.
    int controle = -1;
    for (int i = 0; i < FControles.RecordCount(); ++i)
        if (FControles.AsString(i, u"nmProdutoControle"_s) == ui->cbbTipoControle->currentText())
            controle = FControles.AsInteger(i, u"cdProdutoControle"_s);
    if (controle < 0 || ui->cbbTipoControle->currentText().isEmpty())
        recusar(ui->cbbTipoControle, u"Tipo de Controle inválido!"_s);
    vgProduto->Controle().setCodigo(controle);
    vgProduto->Controle().setNome(ui->cbbTipoControle->currentText());

    // The setters run one by one, so a refusal halfway leaves the earlier values in vgProduto.
    // Salvar is not reached then, and the next attempt sets them all again from the fields.
    vgProduto->setEmbalagem(inteiro(ui->edtEmbalagem, u"Quantidade da Embalagem inválida!"_s));
    vgProduto->setAltura(inteiro(ui->edtAltura, u"Altura do Produto inválida!"_s));
    vgProduto->setLargura(inteiro(ui->edtLargura, u"Largura do Produto inválida!"_s));
    vgProduto->setComprimento(inteiro(ui->edtComprimento, u"Comprimento do Produto inválido!"_s));
    vgProduto->setPeso(inteiro(ui->edtPeso, u"Peso do Produto inválido!"_s));
    vgProduto->setLiquido(ui->chkLiquido->isChecked());
    vgProduto->setEstoqueMinimo(inteiro(ui->edtMinimo, u"Estoque de Reposição Mínimo inválido!"_s));
    vgProduto->setEstoqueMaximo(inteiro(ui->edtMaximo, u"Estoque de Reposição Máximo inválido!"_s));
    vgProduto->setValidadeMinimaEntrada(ui->edtValidadeEntrada->text().trimmed().toInt());
    vgProduto->setValidadeMinimaSaida(ui->edtValidadeSaida->text().trimmed().toInt());

    vgProduto->Salvar(*vgHistorico);
    // Clearing waits until Salvar has returned; if it raises, the product and the typed values are
    // still there to correct.
    Limpar();
    ui->pgcProduto->setCurrentIndex(0);
    ui->pgcProduto->setFocus();
}
