// A picking street (Rua de Picking): a named group of addresses used to organise picking
// and to split outbound volumes. Every address points to one street (street 0: none). The
// older prefix map (EnderecoRua) gives a street to every address-code prefix; it is kept
// by the window "Estação - Rua Picking" through the operations at the end of this class.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class THistorico;

// One row of the prefix map: an address-code prefix and the code of its street, as typed.
struct TEstacaoRua
{
    QString Estacao;
    QString Rua;
};

class TRuaPicking : public TPadrao
{
public:
    // The longest prefix of the map and the widest street code it keeps.
    static constexpr int TamanhoEstacao = 8;
    static constexpr int MaiorRuaDoMapa = 9999;

    TRuaPicking() = default;
    TRuaPicking(int pCodigo, const QString& pDescricao) : FCodigo(pCodigo), FDescricao(pDescricao) {}

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Descricao() const { return FDescricao; }
    void setDescricao(const QString& valor) { FDescricao = valor; }

    // CdEnderecoRua, NmEnderecoRua: the street of that code when pCodigo is not blank (a
    // code that is not a whole number raises "Código de Rua Picking inválido!"), otherwise
    // the streets whose name holds pDescricao anywhere ("%" and "_" plain, letter case
    // ignored).
    static TDataPacket Pesquisar(const QString& pCodigo, const QString& pDescricao);
    // The street of that code; raises "Código de Rua Picking inválido!" (nothing logged).
    static std::unique_ptr<TRuaPicking> PegarRuaPicking(int pCodigo);
    // NmEnderecoRua, CdEnderecoRua of every street but 0, by code.
    static TDataPacket ListarRuaPicking();
    // NmEndereco, NmEnderecoRua, NmEnderecoSetor, CdEndereco, CdEnderecoRua of the street's
    // addresses; a blank code lists nothing, one that is not a number raises.
    static TDataPacket ListarEndereco(const QString& pCodigo);
    // The addresses whose code, read as a number, lies between the two bounds (whole
    // numbers, else "Informe o Endereço Inicial e Final..." is raised). Save false: one
    // line "code street sector" per address, by code. Save true: every such address is
    // linked to the street EnderecoRua, in both address tables, in one transaction; the
    // list holds "Ok"; a failure is raised, changing nothing.
    static QStringList ListarEnderecoAVincular(const QString& Endereco1, const QString& Endereco2,
                                               const QString& EnderecoRua, bool Save);

    // Code 0: a new street with the largest code plus one; otherwise its name. Audit row
    // "Alteração do Cadastro de Rua de Picking"; one transaction. A name another street
    // has (trimmed, letter case ignored) is refused. Failures are raised unchanged.
    void Salvar(THistorico& pHistorico);
    // Deletes the street with its audit row; refused while addresses link to it (and when
    // the database refuses for rows that refer to it) with "Operação inválida!\rExistem
    // vínculos que impedem a exclusão desta Rua de Picking."; other failures unchanged.
    static void Excluir(int pCodigo, THistorico& pHistorico);

    // The code of another street with this name (trimmed, letter case ignored), 0 when none.
    static int OutraRuaComNome(const QString& pNome, int pCodigo);
    // Names beginning with "77", "88" or "99" belong to the system.
    static bool NomeReservado(const QString& pNome);
    static QString MensagemNomeRepetido();
    static QString MensagemNomeReservado();
    static QString MensagemFaixaInvalida();

    // --- The prefix map
    // Estacao, Rua of every row of the map, by prefix.
    static TDataPacket ListarEstacoes();
    // Whether some address code begins with the prefix.
    static bool ExisteEnderecoDaEstacao(const QString& pEstacao);
    // Every column of vEndereco of the addresses whose code begins with the prefix.
    static TDataPacket ListarEnderecosDaEstacao(const QString& pEstacao);
    // Writes the map in one transaction, writing no audit row: deletes the prefixes of
    // pExcluidas, then for each row (in order) creates its street, named by its own code,
    // when there is none, and sets the prefix's street (a new prefix is inserted). Prefixes
    // must be 1 to 8 digits and streets whole numbers from 1 to 9999: any other row is
    // refused before anything is written.
    static void SalvarEstacoes(const QList<TEstacaoRua>& pMapa, const QStringList& pExcluidas);
    // The street text of a map row as stored (the number without leading zeros); raises for
    // a street that is not a whole number from 1 to 9999.
    static QString RuaDoMapa(const QString& pRua);
    // Raises for a prefix that is not 1 to 8 digits.
    static void ValidarEstacao(const QString& pEstacao);

private:
    int FCodigo = 0;
    QString FDescricao;
};
