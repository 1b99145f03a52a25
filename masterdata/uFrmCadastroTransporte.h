// What the carrier, driver and truck windows share: the code with its search button, the
// name, the status list and (for drivers and trucks) the list of active carriers, the idle
// and editing modes and the toolbar actions of each. Each window adds its own fields below
// (Detalhes) and loads, shows and saves its own record.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFuncao.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

class TfrmCadastroTransporte : public TfrmPadrao
{
    Q_OBJECT

public:
    void Novo() override;
    void Pesquisar() override;

protected:
    // pRotuloNome: the caption of the name field; pComTransportadora: the carrier list shown.
    TfrmCadastroTransporte(QWidget* parent, const QString& pTitulo, Funcao pFuncao,
                           const QString& pRotuloNome, bool pComTransportadora);
    ~TfrmCadastroTransporte() override;

    // Called by the derived window's constructor once its own fields are built.
    void Iniciar();

    // The record hooks of each window.
    // cd/nm pairs of every status (their field names given by CampoStatus).
    virtual TDataPacket ListarStatus() const = 0;
    virtual QString CampoStatus() const = 0;
    // Loads the record of that code and shows it (the class loader's message when none).
    virtual void CarregarRegistro(int pCodigo) = 0;
    // A new record of code 0 held by the window.
    virtual void NovoRegistro() = 0;
    // The record let go of.
    virtual void LiberarRegistro() = 0;
    // The code chosen in the window's search dialog (0: none).
    virtual int EscolherNaPesquisa() = 0;
    // The window's own fields: emptied / enabled or disabled.
    virtual void LimparDetalhes() {}
    virtual void HabilitarDetalhes(bool /*pHabilitar*/) {}

    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;

    // Shows the code, name, status (by name) and carrier (by name; one not listed stays
    // unselected).
    void MostrarComuns(int pCodigo, const QString& pNome, const QString& pStatus,
                       const QString& pTransportadora);
    // The name typed: blank focuses the field and raises pMensagem.
    QString NomeInformado(const QString& pMensagem);
    // The status chosen: its code and name.
    int StatusSelecionado() const;
    QString NomeDoStatus() const;
    // The carrier chosen: its code; none focuses the list and raises "Selecione uma Transportadora!".
    int TransportadoraSelecionada();

    QVBoxLayout* Detalhes() const { return layDetalhes; }
    QLineEdit* edtCodigo = nullptr;
    QToolButton* btnPesquisar = nullptr;
    QLineEdit* edtNome = nullptr;
    QComboBox* cbbStatus = nullptr;
    QComboBox* cbbTransportadora = nullptr;

private:
    void CarregarDoCampo(const QString& pTexto);
    void PreencherListas();

    QVBoxLayout* layDetalhes = nullptr;
};

// Fills a drop-down list with a packet's names, sorted by name, each with its code as the
// item's data; nothing selected.
void PreencherLista(QComboBox* pLista, const TDataPacket& pDados, const QString& pCampoCodigo,
                    const QString& pCampoNome);
// The code (item data) of the list's current item; 0 when none is selected.
int CodigoDaLista(const QComboBox* pLista);
