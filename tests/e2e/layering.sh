#!/usr/bin/env bash
# Includes only point down the layers: app -> content -> game -> kits -> engine, and
# game/kits never reach SDL, OpenGL, Bullet or Recast headers.
set -u
root="$(cd "$2/../.." && pwd)"
fail=0
check() {  # folder, forbidden include pattern, what
  local hits
  hits=$(grep -rnE "#include [<\"]($2)" "$root/$1" 2>/dev/null || true)
  if [ -n "$hits" ]; then
    echo "layering: $1 must not include $3:"
    echo "$hits"
    fail=1
  fi
}
check engine "game/|kits/|content/|app/" "game, kits, content or app headers"
check kits "game/|content/|app/" "game, content or app headers"
check game "content/|app/" "content or app headers"
check content "app/" "app headers"
for dir in game kits content; do
  check "$dir" "SDL|GL/|GLES|btBullet|Bullet|BulletDynamics|Recast|Detour" "platform library headers"
done
exit $fail
