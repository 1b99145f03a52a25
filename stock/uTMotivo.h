// What the return and segregation reasons share: a code (0 while not stored) and a name; the
// save with its audit row (a new code above 1000, a name no other reason has, blanks and letter
// case ignored) and the delete refused while rows still refer to the reason. Each kind of
// reason gives its texts, its statements and whether it logs its failures.
#pragma once

#include "frame/uTPadrao.h"

#include <QString>

class TConsultasMotivo;
class THistorico;

class TMotivo : public TPadrao
{
public:
    // The largest code of the system's own reasons; users' reasons take the codes above it.
    static constexpr int UltimoCodigoDoSistema = 1000;

    int Codigo() const { return FCodigo; }
    void setCodigo(int valor) { FCodigo = valor; }
    const QString& Nome() const { return FNome; }
    void setNome(const QString& valor) { FNome = valor; }

    // Validates (code not below 0, name not blank, stored trimmed), refuses a name another
    // reason has ("Motivo inválido!\rJá existe outro motivo registrado com essa descrição."),
    // and writes the row and its audit row in one transaction: code 0 inserts and takes the new
    // code. A failure leaves the code as it was.
    void Salvar(THistorico& pHistorico);

    // Whether the reason of that code is one of the system's own (a code up to 1000; also the
    // 0 of no reason): the registry windows neither change nor delete it.
    static bool DoSistema(int pCodigo);

    static QString MensagemNomeRepetido();
    static QString MensagemVinculos();
    // "Operação inválida!\rEste motivo não pode ser alterado ou excluído".
    static QString MensagemDoSistema();

protected:
    struct TTextos
    {
        QString CodigoInvalido;
        QString NomeVazio;
        QString NotaNovo;
        QString NotaAlteracao;
        QString NotaExclusao;
        // Failures logged and raised behind the class's prefix (else raised as they are).
        bool Registrar = true;
    };

    TMotivo() = default;
    TMotivo(int pCodigo, const QString& pNome) : FCodigo(pCodigo), FNome(pNome) {}

    // A search text trimmed; blank: "%".
    static QString Filtro(const QString& pTexto);

    virtual TConsultasMotivo& Consultas() const = 0;
    virtual const TTextos& Textos() const = 0;

    // Deletes the row of that code with its audit row; a row still referred to is refused with
    // MensagemVinculos, other failures raised as the class raises them.
    void ExcluirMotivo(int pCodigo, THistorico& pHistorico) const;

private:
    [[noreturn]] void Falhar(const QString& pMensagem) const;

    int FCodigo = 0;
    QString FNome;
};
