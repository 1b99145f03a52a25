/*
 * Turns a typed or picked code into a loaded object and shows its name, with a lot edit on top for
 * products. Typing, the dialog and a search all end in TFiltroCodigo::Pegar, which empties the
 * edit, calls the subclass's Carregar and writes the code and name found. FMostrando tells the
 * filter's own changes of the text from the user's, since a user's change drops the object and
 * emits CodigoAlterado. TFiltroProdutoLote listens to that signal, because a lot is valid only for
 * its product.
 */
#include "reports/uFiltroProduto.h"

#include "frame/core/uException.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTLote.h"
#include "masterdata/uTProduto.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------- TFiltroCodigo

TFiltroCodigo::TFiltroCodigo(QWidget* pJanela, TAcao pTratar, TAcao pComClasse)
    : QObject(pJanela), edtCodigo(new QLineEdit(pJanela)), btnPesquisar(new QPushButton(u"..."_s, pJanela)),
      edtNome(new QLineEdit(pJanela)), FComClasse(std::move(pComClasse))
{
    edtNome->setReadOnly(true);
    edtNome->setFocusPolicy(Qt::NoFocus);
    Maiusculas(edtNome);
    // Without focus of its own, the button leaves the focus in the code edit when clicked, so a
    // half-typed code is not looked up just before the dialog opens.
    btnPesquisar->setFocusPolicy(Qt::NoFocus);
    btnPesquisar->setMaximumWidth(28);
    connect(edtCodigo, &QLineEdit::textChanged, this, [this] {
        if (FMostrando)
            return;
        edtNome->clear();
        Liberar();
        emit CodigoAlterado();
    });
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this, pTratar] {
        // editingFinished comes on Enter and again when the focus leaves; once the object is
        // loaded, the second one finds Carregado true and does nothing.
        if (!edtCodigo->text().trimmed().isEmpty() && !Carregado())
            pTratar([this] { Pegar(edtCodigo->text().trimmed()); });
    });
    connect(btnPesquisar, &QPushButton::clicked, this, [this, pTratar, pJanela] {
        pTratar([this, pJanela] {
            const qint64 codigo = Escolher(pJanela);
            if (codigo != 0)
                Pegar(QString::number(codigo));
        });
    });
}

TFiltroCodigo::~TFiltroCodigo() = default;

void TFiltroCodigo::Nomear(const QString& pCodigo, const QString& pBotao, const QString& pNome)
{
    edtCodigo->setObjectName(pCodigo);
    btnPesquisar->setObjectName(pBotao);
    edtNome->setObjectName(pNome);
}

void TFiltroCodigo::Pegar(const QString& pCodigo)
{
    // Checked before the edit is cleared, so the refused text stays there to be corrected. numero
    // is false for "12a" and also for a number beyond 64 bits.
    if (FSoInteiros) {
        bool numero = false;
        pCodigo.trimmed().toLongLong(&numero);
        if (!numero) {
            edtCodigo->setFocus();
            ComClasse([] { throw Exception(u"Código inválido!"_s); });
        }
    }
    // The code typed already let the previous object go (and told the window); another code
    // (from the dialog, say) does so now.
    const bool digitado = pCodigo.trimmed() == edtCodigo->text().trimmed();
    FMostrando = digitado;
    // With FMostrando false and text in the edit, this clear runs the textChanged handler, which
    // calls Liberar and emits CodigoAlterado.
    edtCodigo->clear();
    FMostrando = false;
    std::pair<QString, QString> achado;
    try {
        ComClasse([&] { achado = Carregar(pCodigo); });
    } catch (...) {
        edtCodigo->setFocus();
        throw;
    }
    // Without the flag, setText would run the textChanged handler and release the object that
    // Carregar has just stored.
    FMostrando = true;
    edtCodigo->setText(achado.first);
    edtNome->setText(achado.second);
    FMostrando = false;
}

QString TFiltroCodigo::Codigo()
{
    // A failed lookup leaves by exception, so a search does not go on with a wrong code as if the
    // filter were empty.
    if (!edtCodigo->text().trimmed().isEmpty() && !Carregado())
        Pegar(edtCodigo->text().trimmed());
    return Carregado() ? edtCodigo->text() : QString();
}

// ---------------------------------------------------------------- TFiltroProduto

TFiltroProduto::TFiltroProduto(QWidget* pJanela, TAcao pTratar, TAcao pComClasse)
    : TFiltroCodigo(pJanela, std::move(pTratar), std::move(pComClasse)), edtProduto(edtNome)
{
    Nomear(u"edtCodigo"_s, u"btnPesquisar"_s, u"edtProduto"_s);
}

// Defined here, where TProduto is complete: the header only declares it, and unique_ptr needs the
// whole type to delete it.
TFiltroProduto::~TFiltroProduto() = default;

void TFiltroProduto::Liberar()
{
    vgProduto.reset();
}

std::pair<QString, QString> TFiltroProduto::Carregar(const QString& pCodigo)
{
    // The code returned is the product's own, so a typed bar code is replaced by it in the edit.
    vgProduto = TProduto::PegarProduto(pCodigo);
    return {QString::number(vgProduto->Codigo()), vgProduto->Nome()};
}

qint64 TFiltroProduto::Escolher(QWidget* pJanela)
{
    return TfrmProdutoPesquisar::Escolher(pJanela);
}

// ---------------------------------------------------------------- TFiltroProdutoLote

TFiltroProdutoLote::TFiltroProdutoLote(QWidget* pJanela, TAcao pTratar, TAcao pComClasse)
    : TFiltroProduto(pJanela, pTratar, std::move(pComClasse)), edtLote(new QLineEdit(pJanela))
{
    edtLote->setObjectName(u"edtLote"_s);
    // Clearing the lot's text also resets vgLote through the textChanged handler connected below.
    connect(this, &TFiltroCodigo::CodigoAlterado, edtLote, &QLineEdit::clear);
    const auto aoLote = [this] {
        if (Produto())
            edtLote->setFocus();
    };
    // Qt calls slots in the order they were connected. The base constructor connected the lookup
    // first, so aoLote already sees the product found, or none after a failure.
    connect(edtCodigo, &QLineEdit::editingFinished, this, aoLote);
    connect(btnPesquisar, &QPushButton::clicked, this, aoLote);
    connect(edtLote, &QLineEdit::textChanged, this, [this] { vgLote.reset(); });
    connect(edtLote, &QLineEdit::editingFinished, this, [this, pTratar] {
        if (!edtLote->text().trimmed().isEmpty() && !vgLote)
            pTratar([this] { CarregarLote(); });
    });
}

TFiltroProdutoLote::~TFiltroProdutoLote() = default;

void TFiltroProdutoLote::Liberar()
{
    TFiltroProduto::Liberar();
    vgLote.reset();
}

void TFiltroProdutoLote::InformeOProduto()
{
    edtCodigo->clear();
    edtCodigo->setFocus();
    ComClasse([] { throw Exception(u"Informe o Produto!"_s); });
    // The compiler cannot tell that ComClasse throws; this second throw keeps the promise of
    // [[noreturn]] should the call ever come back.
    throw Exception(u"Informe o Produto!"_s);
}

void TFiltroProdutoLote::CarregarLote()
{
    if (!Produto())
        InformeOProduto();
    // The lot is loaded into a local and moved to vgLote only on success.
    std::unique_ptr<TLote> lote;
    try {
        ComClasse([&] { lote = TLote::PegarLote(Produto()->Codigo(), edtLote->text().trimmed()); });
    } catch (...) {
        edtLote->setFocus();
        throw;
    }
    vgLote = std::move(lote);
}

QString TFiltroProdutoLote::CodigoLote()
{
    // A typed lot without a product ends in InformeOProduto, so the search stops there instead of
    // covering every lot.
    if (!edtLote->text().trimmed().isEmpty() && !vgLote)
        CarregarLote();
    return vgLote ? QString::number(vgLote->Codigo()) : QString();
}
