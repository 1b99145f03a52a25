// A receipt type (tbEntradaTipo): the stock kind that receives the accepted units when a
// receipt of the type is finished, and the kind of check the floor performs. Codes up to 1000
// are the system's own; users' types start at 1001. Failures are logged and raised behind
// "[TEntradaTipo] ".
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QString>

#include <memory>

class TEntradaTipoConferencia;
class TEstoqueTipo;
class THistorico;

class TEntradaTipo : public TPadrao
{
public:
    // The largest code of the system's own types; users' types take the codes above it.
    static constexpr int UltimoCodigoDoSistema = 1000;

    // A type with an empty stock kind and no check kind.
    TEntradaTipo();
    ~TEntradaTipo() override;
    TEntradaTipo(const TEntradaTipo&) = delete;
    TEntradaTipo& operator=(const TEntradaTipo&) = delete;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }
    // Only its code is used here; written directly.
    TEstoqueTipo& Estoque() const { return *FEstoque; }
    // Null when none; the setter lets the previous one go and keeps the new one.
    TEntradaTipoConferencia* TipoConferencia() const { return FTipoConferencia.get(); }
    void setTipoConferencia(std::unique_ptr<TEntradaTipoConferencia> valor);

    // cdEntradaTipo, nmEntradaTipo, cdEntradaTipoConferencia, nmEntradaTipoConferencia,
    // cdEstoqueTipo, nmEstoqueTipo of every type, by code.
    static TDataPacket ListarTipos();
    // The type of that code (new object); raises "Tipo de Entrada não encontrado!".
    static std::unique_ptr<TEntradaTipo> PegarTipo(int pCodigo);

    // Validates (code not below 0, name not blank, stored trimmed), refuses a name another type
    // has exactly ("Tipo de Entrada inválido!\rJá existe outro Tipo de Entrada registrado com
    // essa descrição."; letter case counts), and writes the row and its audit row in one
    // transaction: code 0 inserts with the largest code above 1000 plus one (1001 first). A
    // failure leaves the code as it was.
    void Salvar(THistorico& pHistorico);
    // Deletes the type with its audit row "Exclusão do Tipo de Entrada"; a type receipts still
    // refer to is refused with "Operação inválida!\rExistem vínculos que impedem a exclusão
    // deste Tipo de Entrada.".
    static void Excluir(int pCodigo, THistorico& pHistorico);

    // Whether the type of that code is one of the system's own (a code up to 1000; also the 0
    // of no type): the registry window neither changes nor deletes it.
    static bool DoSistema(int pCodigo);

    static QString MensagemNomeRepetido();
    static QString MensagemVinculos();
    // "Operação inválida!\rEste Tipo de Entrada não pode ser alterado ou excluído".
    static QString MensagemDoSistema();

private:
    int FCodigo = 0;
    QString FNome;
    std::unique_ptr<TEstoqueTipo> FEstoque;
    std::unique_ptr<TEntradaTipoConferencia> FTipoConferencia;
};
