#include "frame/data/uComandosPreparados.h"

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>

#include <memory>

namespace ComandosPreparados {

namespace {
struct TGuardados
{
    QMutex Trava;
    // By session name, then by statement text.
    QHash<QString, QHash<QString, std::shared_ptr<QSqlQuery>>> PorSessao;
};

// Never destroyed: a connection may be closed by a static object's destructor after this unit's
// statics are gone. What is still kept at the end is still reachable, not leaked.
TGuardados& guardados()
{
    static auto* g = new TGuardados;
    return *g;
}
} // namespace

bool Tomar(const QSqlDatabase& sessao, const QString& sql, QSqlQuery& consulta, bool& emprestado)
{
    emprestado = false;
    const QString nome = sessao.connectionName();
    TGuardados& g = guardados();
    {
        QMutexLocker trava(&g.Trava);
        auto s = g.PorSessao.find(nome);
        if (s != g.PorSessao.end()) {
            if (const auto c = s->take(sql)) {
                emprestado = true;
                consulta = std::move(*c);
                return true;
            }
        }
    }
    consulta = QSqlQuery(sessao);
    consulta.setForwardOnly(true);
    if (!consulta.prepare(sql))
        return false;
    QMutexLocker trava(&g.Trava);
    emprestado = g.PorSessao.value(nome).size() < LimitePorSessao;
    return true;
}

void Devolver(const QString& sessao, const QString& sql, QSqlQuery consulta)
{
    if (consulta.lastError().isValid())
        return;
    if (!QSqlDatabase::database(sessao, false).isOpen())
        return;
    consulta.finish();
    TGuardados& g = guardados();
    QMutexLocker trava(&g.Trava);
    auto& daSessao = g.PorSessao[sessao];
    // Another query prepared the same statement meanwhile: one is enough.
    if (daSessao.contains(sql) || daSessao.size() >= LimitePorSessao)
        return;
    daSessao.insert(sql, std::make_shared<QSqlQuery>(std::move(consulta)));
}

void Esquecer(const QString& sessao)
{
    QHash<QString, std::shared_ptr<QSqlQuery>> soltos;
    {
        TGuardados& g = guardados();
        QMutexLocker trava(&g.Trava);
        soltos = g.PorSessao.take(sessao);
    }
    // Freed outside the lock: freeing a statement may talk to the server.
}

int Guardados(const QString& sessao)
{
    TGuardados& g = guardados();
    QMutexLocker trava(&g.Trava);
    return static_cast<int>(g.PorSessao.value(sessao).size());
}

} // namespace ComandosPreparados
