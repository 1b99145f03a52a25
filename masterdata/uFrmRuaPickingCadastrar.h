// "Ruas": the picking streets. Idle, the list shows a street and its addresses (a click or
// a navigation key), and the street shown can take a range of addresses ("Vincular
// Endereço"); the code, a double click or the search loads a street for editing. Editing,
// its name is saved.
#pragma once

#include "frame/data/uClientDataSet.h"
#include "frame/uFrmPadrao.h"
#include "masterdata/uTEndereco.h"

#include <memory>

namespace Ui {
class FrmRuaPickingCadastrar;
}

class TRuaPicking;

class TFrmRuaPickingCadastrar : public TfrmPadrao
{
    Q_OBJECT

public:
    explicit TFrmRuaPickingCadastrar(QWidget* parent = nullptr);
    ~TFrmRuaPickingCadastrar() override;

    void Novo() override;
    void Pesquisar() override;

    // The street loaded for editing (null when none).
    const TRuaPicking* RuaPicking() const { return vgRuaPicking.get(); }
    // The addresses of the street shown.
    const TClientDataSet& Enderecos() const { return cdsEnderecos; }

protected:
    void Desabilitar() override;
    void Habilitar() override;
    void Limpar() override;
    void LimparVariaveis() override;
    void SalvarRegistro() override;
    void ExcluirRegistro() override;

private:
    void Carregar(int pCodigo);
    void Exibir(int pCodigo, const QString& pNome);
    void ExibirLinha();
    void CodigoSaiu();
    void DescricaoSaiu();
    void ListarRuas();
    void ListarEnderecos();
    void AtualizarGrupo();
    void Previsualizar();
    void Vincular();
    int RuaDaLista() const;

    std::unique_ptr<Ui::FrmRuaPickingCadastrar> ui;
    TClientDataSet cdsRuas;
    TClientDataSet cdsEnderecos;
    std::unique_ptr<TRuaPicking> vgRuaPicking;
    TEndereco::TMascaras FMascaras;
    bool FListando = false;
};
