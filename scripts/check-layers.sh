#!/usr/bin/env bash
# Checks that every #include of the client and the local server points down the layers:
#   platform/         includes nothing of the project outside platform/
#   engine/           engine/ and platform/
#   extensions/       nothing of Classes/, app/ or server/
#   Classes/util/     nothing of Classes/ outside util/
#   Classes/net/, Classes/data/ (the model)       util/, net/ and data/
#   Classes/ui/, Classes/app/ (presentation)      util/, net/, data/, ui/ and app/
#   Classes/effect/bm/  the effect runtime: nothing of the project outside Classes/effect/bm/, and of
#                       the system only the standard library and the OpenGL ES 2.0 headers
#   Classes/<feature>/  the framework and other features
#   app/              the client program: anything but server/
#   server/           server/ and platform/ only (the client never includes it)
# An include against the order fails the check, named by file, line and included path, unless
# scripts/layer-allow.txt lists that file and path (one "file path reason" a line; the reason is
# required). Entries that no longer match an include are reported too, so the list stays short.
set -euo pipefail
cd "$(dirname "$0")/.."

allow=scripts/layer-allow.txt

# "file:line:path" for every quoted include of the checked folders.
git ls-files -z -- Classes extensions engine platform server app |
  grep -zE '\.(h|hpp|cpp|cc|inl)$' |
  xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' /dev/null |
  sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2:\3/' |
  awk -F: -v allowfile="$allow" '
    function layer(path,    parts, n) {
      n = split(path, parts, "/")
      if (parts[1] == "Classes") {
        if (n < 3) return "framework-root"
        if (parts[2] == "effect" && parts[3] == "bm" && n > 3) return "effect-runtime"
        if (parts[2] == "util") return "util"
        if (parts[2] == "net" || parts[2] == "data") return "model"
        if (parts[2] == "ui" || parts[2] == "app") return "presentation"
        return "feature"
      }
      if (parts[1] == "engine" || parts[1] == "platform" || parts[1] == "extensions" ||
          parts[1] == "server" || parts[1] == "app") return parts[1]
      return "other"
    }
    # Which layers a layer may include (the third-party and system headers are "other").
    function allowed(from, to) {
      if (to == "other") return 1
      if (from == "platform") return to == "platform"
      if (from == "engine") return to == "engine" || to == "platform"
      if (from == "extensions") return to == "extensions" || to == "engine" || to == "platform"
      if (from == "server") return to == "server" || to == "platform"
      if (from == "effect-runtime") return to == "effect-runtime"
      if (to == "server") return 0
      if (from == "app") return 1
      if (to == "engine" || to == "platform" || to == "extensions") return 1
      if (from == "util") return to == "util"
      if (from == "model") return to == "util" || to == "model"
      if (from == "presentation") return to == "util" || to == "model" || to == "presentation"
      if (from == "feature") return to != "app"
      return 0
    }
    # A path that names no top folder is taken relative to the including file.
    function resolve(file, path,    dir, parts, n, i, out, m) {
      if (path ~ /^(Classes|engine|platform|extensions|server|app)\//) return path
      dir = file
      sub(/\/[^\/]*$/, "", dir)
      n = split(dir "/" path, parts, "/")
      m = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "." || parts[i] == "") continue
        if (parts[i] == "..") { if (m > 0) m--; continue }
        out[++m] = parts[i]
      }
      path = out[1]
      for (i = 2; i <= m; i++) path = path "/" out[i]
      return path
    }
    BEGIN {
      while ((getline line < allowfile) > 0) {
        if (line ~ /^[[:space:]]*(#|$)/) continue
        n = split(line, f, /[[:space:]]+/)
        if (n < 3) { print allowfile ": an entry needs a file, an included path and a reason: " line; bad = 1; continue }
        allow[f[1] " " f[2]] = 1
      }
    }
    {
      file = $1; lineno = $2; path = resolve(file, $3)
      from = layer(file); to = layer(path)
      if (allowed(from, to)) next
      if ((file " " path) in allow) { used[file " " path] = 1; next }
      printf "%s:%s: includes \"%s\" (%s may not include %s)\n", file, lineno, $3, from, to
      bad = 1
    }
    END {
      for (k in allow) if (!(k in used)) { print allowfile ": stale entry (no such include): " k; bad = 1 }
      exit bad
    }
  ' || { echo "check-layers: includes against the layer order (see scripts/check-layers.sh)" >&2; exit 1; }
# The effect runtime's system includes: the standard library (no folder) and GLES2/ only.
bad_system=$(git ls-files -z -- Classes/effect/bm |
  grep -zE '\.(h|hpp|cpp|cc|inl)$' |
  xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<[^>]*/' /dev/null |
  grep -vE '#[[:space:]]*include[[:space:]]*<GLES2/gl2(ext|platform)?\.h>' || true)
if [ -n "$bad_system" ]; then
  printf '%s\n' "$bad_system"
  echo "check-layers: the effect runtime includes only the standard library and the GLES2 headers" >&2
  exit 1
fi
echo "check-layers: every include points down the layers"
