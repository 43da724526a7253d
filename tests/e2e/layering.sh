#!/usr/bin/env bash
# Includes only point down the layers: app -> content -> game -> kits -> engine, and
# game/kits never reach SDL, OpenGL, Bullet or Recast headers. The back ends sit
# beside the layers and only app/ starts them. A path climbing with ../ counts too.
set -u
root="$(cd "$2/../.." && pwd)"
fail=0
check() {  # folder, forbidden include pattern, what
  local hits
  hits=$(grep -rnE "#include *[<\"](\.\./)*($2)" "$root/$1" 2>/dev/null || true)
  if [ -n "$hits" ]; then
    echo "layering: $1 must not include $3:"
    echo "$hits"
    fail=1
  fi
}
check engine "game/|kits/|content/|app/|backends/" "game, kits, content, app or back-end headers"
check kits "game/|content/|app/|backends/" "game, content, app or back-end headers"
check game "content/|app/|backends/" "content, app or back-end headers"
check content "app/|backends/" "app or back-end headers"
for dir in game kits content; do
  check "$dir" "SDL|GL/|GLES|btBullet|Bullet|BulletDynamics|Recast|Detour" "platform library headers"
done
exit $fail
