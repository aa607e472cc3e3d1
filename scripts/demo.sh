#!/bin/bash
# Creates (once) and starts the embedded demo database: a private PostgreSQL
# cluster listening only on a Unix socket in $PCP_DEMO_DIR, with the plant
# schema and the demo plant loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh --target pcp-dbload

demo_dir=${PCP_DEMO_DIR:-/var/tmp/pcp-demo}
bindir=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

if [ ! -f "$demo_dir/data/PG_VERSION" ]; then
  mkdir -p "$demo_dir"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$demo_dir"
  as_server_user "$bindir/initdb" -D "$demo_dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
fi
if ! as_server_user "$bindir/pg_ctl" -D "$demo_dir/data" status >/dev/null 2>&1; then
  as_server_user "$bindir/pg_ctl" -D "$demo_dir/data" -l "$demo_dir/server.log" -w \
    -o "-k $demo_dir -c listen_addresses=" start >/dev/null
fi

server="host=$demo_dir port=5432 user=postgres"
if ! psql "$server dbname=postgres" -tAc "select 1 from pg_database where datname = 'pcp_demo'" | grep -q 1; then
  psql "$server dbname=postgres" -qc "create database pcp_demo"
fi
build/db/pcp-dbload --conninfo "$server dbname=pcp_demo" --demo

echo
echo "The demo plant is running: psql \"$server dbname=pcp_demo\""
echo "Stop it with: $bindir/pg_ctl -D $demo_dir/data stop (as the postgres user when root)"
