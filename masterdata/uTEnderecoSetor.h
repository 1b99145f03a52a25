// An address sector: the handling rules of the goods stored in its addresses (the product
// control type, lot choice on collector replenishment, automatic conference on separation,
// the controlled-medicines regime and its lot beep). Its code is the code of the older
// sector row (Tipo), whose insert makes the sector row in the database.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class THistorico;
class TProdutoControle;

class TEnderecoSetor : public TPadrao
{
public:
    // A sector with code 0 and an empty control type (code 0) of its own.
    TEnderecoSetor();
    ~TEnderecoSetor() override;
    TEnderecoSetor(const TEnderecoSetor&) = delete;
    TEnderecoSetor& operator=(const TEnderecoSetor&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // The control-type code as loaded. Changing it lets go of a held control type of
    // another code, so that Controle loads the new one.
    int ProdutoControle() const { return FProdutoControle; }
    void setProdutoControle(int valor);
    // The control type held: loaded (PegarProdutoControle) when none is held and
    // ProdutoControle is above 0; may be null when none is held and ProdutoControle is 0.
    TProdutoControle* GetProdutoControle();
    TProdutoControle* Controle() { return GetProdutoControle(); }
    // Keeps the new control type (the one held before goes) and takes its code (0 when none).
    void SetProdutoControle(std::unique_ptr<TProdutoControle> valor);
    bool ExigirLote() const { return fExigirLote; }
    void setExigirLote(bool valor) { fExigirLote = valor; }
    // Column SeparacaoConf.
    bool ConfAuto() const { return fConfAuto; }
    void setConfAuto(bool valor) { fConfAuto = valor; }
    // Column ControlSNGPC.
    bool SNGPC() const { return FSNGPC; }
    void setSNGPC(bool valor) { FSNGPC = valor; }
    bool BeepLoteSNGPC() const { return FBeepLoteSNGPC; }
    void setBeepLoteSNGPC(bool valor) { FBeepLoteSNGPC = valor; }

    // The sectors whose code as text and name match the LIKE patterns (escape "\"; blank:
    // any; no wildcards added) and, unless pTipoEndereco is blank, that have an address of a
    // matching type ("1": sectors with picking addresses). cdEnderecoSetor, nmEnderecoSetor,
    // cdProdutoControle, nmProdutoControle, ExigirLote, SeparacaoConf, ControlSNGPC,
    // BeepLoteSNGPC.
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pTipoEndereco);
    // The same sectors by name (the lists the report filters choose from).
    static TDataPacket PesquisarPorNome(const QString& pCodigo, const QString& pNome,
                                        const QString& pTipoEndereco);
    // The search of the sector dialog: the name is contained anywhere, letter case ignored;
    // only sectors with at least one address; the columns above without SeparacaoConf.
    // Both texts are matched as typed: "%", "_" and "\" are plain characters.
    static TDataPacket Pesquisar2(const QString& pCodigo, const QString& pNome, const QString& pTipoEndereco);
    // The sector of that code; raises "Código de Setor de Endereço inválido!" when there is none.
    static std::unique_ptr<TEnderecoSetor> PegarSetor(int pCodigo);
    // The code of another sector with this name (letter case ignored), 0 when there is none.
    static int OutroSetorComNome(const QString& pNome, int pCodigo);
    // CdEnderecoSetor, NmEnderecoSetor, TotEnd (its addresses) of every sector, by code.
    static TDataPacket ListarEnderecoSetor();

    // Code 0: a new sector with the largest older code plus one; otherwise the sector's name.
    // Then the sector's name, control type (Controle's code) and flags, and the audit row,
    // all in one transaction; a name another sector has is refused. Failures are logged
    // and raised behind "[TEnderecoSetor] ".
    void Salvar(THistorico& pHistorico);
    // Deletes the sector with its audit row; refused while addresses are in the sector
    // (and when the database refuses for rows that refer to it) with "Operação
    // inválida!\rExistem vínculos que impedem a exclusão deste Setor.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

    static QString MensagemNomeRepetido();

private:
    int FCodigo = 0;
    QString FNome;
    int FProdutoControle = 0;
    std::unique_ptr<TProdutoControle> FControle;
    bool fExigirLote = false;
    bool fConfAuto = false;
    bool FSNGPC = false;
    bool FBeepLoteSNGPC = false;
};
