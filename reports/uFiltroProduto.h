// The lookup filters of the report windows: a code edit, a "..." button that opens the search
// dialog and a read-only name edit (upper case). Leaving the code edit with text looks that
// code up; changing the code text clears the name and lets the looked-up object go. The
// filter is the looked-up object's code, or empty (all).
//
// TFiltroCodigo holds what every such filter shares; TFiltroProduto looks products up
// (here) and TFiltroFornecedor suppliers (reports/uFiltroFornecedor.h).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QLineEdit;
class QPushButton;
class QWidget;
class TLote;
class TProduto;

class TFiltroCodigo : public QObject
{
    Q_OBJECT

public:
    // Runs a handler or a lookup (see the constructor).
    using TAcao = std::function<void(const std::function<void()>&)>;

    ~TFiltroCodigo() override;

    QLineEdit* edtCodigo;
    QPushButton* btnPesquisar;
    QLineEdit* edtNome;

    // Gives the three controls these object names (a window with two filters).
    void Nomear(const QString& pCodigo, const QString& pBotao, const QString& pNome);
    // A code that is not a whole number is refused with "Código inválido!" (behind the
    // window's name), the focus back on the code edit, before any lookup.
    void setSoInteiros(bool ligado) { FSoInteiros = ligado; }

    // Looks the code up: on success it shows the code and name; on failure the code edit is
    // empty (a code of letters refused by setSoInteiros keeps its text), the focus returns to
    // it and the failure is raised behind the window's name.
    void Pegar(const QString& pCodigo);
    // At a search: a code typed but not looked up yet is looked up first. Returns the filter.
    QString Codigo();
    // Lets the looked-up object go.
    virtual void Liberar() = 0;

signals:
    // The code text changed (the object shown, if any, was let go).
    void CodigoAlterado();

protected:
    // pTratar runs a control's handler showing its failure; pComClasse runs a lookup raising
    // its failure behind the window's class name.
    TFiltroCodigo(QWidget* pJanela, TAcao pTratar, TAcao pComClasse);

    // Runs the work raising its failure behind the window's class name.
    void ComClasse(const std::function<void()>& pTrabalho) const { FComClasse(pTrabalho); }

    // Looks the code up and holds the object; returns its code and name.
    virtual std::pair<QString, QString> Carregar(const QString& pCodigo) = 0;
    // The code chosen in the search dialog (0: none).
    virtual qint64 Escolher(QWidget* pJanela) = 0;
    virtual bool Carregado() const = 0;

private:
    TAcao FComClasse;
    bool FMostrando = false;
    bool FSoInteiros = false;
};

class TFiltroProduto : public TFiltroCodigo
{
    Q_OBJECT

public:
    // Object names edtCodigo, btnPesquisar and edtProduto.
    TFiltroProduto(QWidget* pJanela, TAcao pTratar, TAcao pComClasse);
    ~TFiltroProduto() override;

    QLineEdit* const edtProduto;

    // Looks the product of the code (or bar code) up.
    void PegarProduto(const QString& pCodigo) { Pegar(pCodigo); }
    const TProduto* Produto() const { return vgProduto.get(); }
    void Liberar() override;

protected:
    std::pair<QString, QString> Carregar(const QString& pCodigo) override;
    qint64 Escolher(QWidget* pJanela) override;
    bool Carregado() const override { return vgProduto != nullptr; }

private:
    std::unique_ptr<TProduto> vgProduto;
};

// The product filter with its "Lote" edit: a product looked up (by leaving the code or from the
// dialog) sends the user to the lot; a new product code lets the lot go with its text. Leaving
// a non-blank lot looks it up by name for the product (TLote::PegarLote); typing in it forgets
// the lot.
class TFiltroProdutoLote : public TFiltroProduto
{
    Q_OBJECT

public:
    // The lot edit's object name is edtLote.
    TFiltroProdutoLote(QWidget* pJanela, TAcao pTratar, TAcao pComClasse);
    ~TFiltroProdutoLote() override;

    QLineEdit* const edtLote;

    // Refuses with "Informe o Produto!" (behind the window's name), the code edit cleared and
    // focused.
    [[noreturn]] void InformeOProduto();
    // At a search: a lot typed but not looked up yet is looked up first. The looked-up lot's
    // code as text, or empty (every lot).
    QString CodigoLote();
    const TLote* Lote() const { return vgLote.get(); }
    void Liberar() override;

private:
    void CarregarLote();

    std::unique_ptr<TLote> vgLote;
};

// A line edit that turns typing into upper case.
void Maiusculas(QLineEdit* pCampo);
