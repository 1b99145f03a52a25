// "Relatório de Cadastro do Produto": the product registry filtered by any combination of
// seventeen fields. The user adds one filter row per field (a row of the same field replaces
// the one before), then searches; the result sorts, exports and prints.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFaixaEndereco.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;
class TDBGrid;
class TFabricante;

class TfrmRelatorioProdutoCadastro : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TfrmRelatorioProdutoCadastro(QWidget* parent = nullptr);
    ~TfrmRelatorioProdutoCadastro() override;

    void Pesquisar() override;
    void Exportar() override;
    void Imprimir() override;

    // Adds the filter of the chosen field with the editors' values ("Inserir").
    void Inserir();
    // Deletes the filter row (a click on its delete image).
    void ExcluirFiltro(int pLinha);

    const TClientDataSet& Filtros() const { return cdsFiltros; }
    const TClientDataSet& Produtos() const { return cdsProdutos; }

private:
    // What the chosen item of "Campos" edits.
    enum class TEditor
    {
        Valor,      // value 1 only
        Fabricante, // code, search button, name
        Faixa,      // value 1 and value 2
        Lista       // a list of choices
    };
    struct TItem
    {
        QString Titulo;  // the item of "Campos"
        QString Campo;   // nmCampo
        QString Legenda; // caption of value 1
        TEditor Editor;
        bool Numerico;    // digits only
        QString Mensagem; // the missing value's message (empty: none required)
        QString Descricao;
    };
    static const QList<TItem>& Itens();

    void SelecionarCampo();
    void LimparEditores();
    void SairDoFabricante();
    void MascararEndereco(QLineEdit* pCampo);
    void EscolherFabricante();
    void CarregarFabricante(const QString& pCodigo);
    [[noreturn]] void Faltando(const TItem& pItem);
    void GravarFiltro(const QString& pCampo, const QString& pValor1, const QString& pValor2,
                      const QString& pDescricao);
    void MostrarFiltros();
    void AtualizarAtalhos();

    QListWidget* lstCampos = nullptr;
    QLabel* lblValor1 = nullptr;
    QLabel* lblValor2 = nullptr;
    QLineEdit* edtValor1 = nullptr;
    QLineEdit* edtValor2 = nullptr;
    QToolButton* btnFabricante = nullptr;
    QComboBox* cbbValor = nullptr;
    QPushButton* btnInserir = nullptr;
    QTableWidget* tblFiltros = nullptr;
    TDBGrid* dbgProdutos = nullptr;
    QLabel* lblTotal = nullptr;
    TClientDataSet cdsFiltros;
    TClientDataSet cdsProdutos;
    std::unique_ptr<TFabricante> FFabricante;
    QString FMascaraPicking;
    bool FCarregandoFabricante = false;
    // Last: the edits' leave handlers end first.
    TSaidasDeCampo FSaidas;
};
