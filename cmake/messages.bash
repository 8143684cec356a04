# Sourced by the scripts that install and build: all that they say, in English and in Russian.
# Until the first voice, these lines are all that a newcomer has, so they are said in the reader's
# language when the locale asks for Russian in UTF-8. Each text is a printf format.

declare -A english=(
  [installing]="Installing what talkdesk needs: %s, with the packages that they need.%s This takes half a minute or more; let it finish."
  [footprint]=" On a minimal Debian 12, which has none of it, that is about %s MB to download and %s MB on disk."
  [sudo_prompt]="[sudo] password for %%u, to install them: "
  [sudo_refused]="sudo did not accept the password: run %s again."
  [sudo_stopped]="The install was stopped at the password, so nothing was installed: run %s again to install."
  [sudo_needs_terminal]="sudo needs a terminal to ask for your password: run %s in a terminal, or have root install the packages.%s"
  [root_only]="Only root can install the packages that talkdesk needs.%s"
  [root_command]="Become root (type su - and root's password), run this line, and press Enter when apt asks \"[Y/n]\"; then leave root (type exit), and run %s again:"
  [interrupted]="An earlier install was interrupted; finishing it first."
  [lock_waiting]="Another program (%s) is installing packages, as automatic updates do just after the computer starts; waiting for it, at most %s minutes."
  [lock_waiting_start_in]="Another start of talkdesk, in %s, is installing packages; waiting for it, at most %s minutes."
  [lock_waiting_start]="Another start of talkdesk is installing packages; waiting for it, at most %s minutes."
  [lock_held]="After %s minutes, %s is still installing packages. Run %s again later."
  [lists_unreachable]="The package lists could not be fetched, so nothing was installed: check the network and the package sources in %s. The whole output is in %s"
  [install_unfinished]="The install was left unfinished; the next %s finishes it."
  [install_retried]="The next %s tries the install again."
  [another_start]="Another start is installing or building talkdesk in %s; waiting until it has finished."
  [not_yours]="%s holds files that you cannot change, as a build made as root leaves them, so talkdesk cannot be built. To give them back to you, run this line, and then run %s again:"
  [not_yours_root]="%s holds files that you cannot change, as a build made as root leaves them, so talkdesk cannot be built. To give them back to you, become root (type su - and root's password), run this line, leave root (type exit), and then run %s again:"
  [checkout_of_root]="%s belongs to root, as a clone made with sudo does, so talkdesk cannot be built in it. To make it yours, run this line, and then run %s again:"
  [checkout_of_root_root]="%s belongs to root, as a clone made with sudo does, so talkdesk cannot be built in it. To make it yours, become root (type su - and root's password), run this line, leave root (type exit), and then run %s again:"
  [checkout_of_other]="%s belongs to %s, so talkdesk cannot be built in it: clone it into a folder of your own."
  [given_back]="Giving %s back the files in %s."
  [link_not_given_back]="%s is a symbolic link, so root does not give back the files that it leads to."
  [building]="Building talkdesk. The first time takes 1 to 5 minutes, longer on a computer with few cores or much other work."
  [building_changes]="Building what has changed in talkdesk."
  [building_tests]="Building the tests."
  [build_stopped]="The build was stopped; the next %s goes on with it."
  [failed]="That failed. The whole output is in %s"
)

declare -A russian=(
  [installing]="Устанавливается то, что нужно talkdesk: %s, вместе с нужными им пакетами.%s Это займёт полминуты или больше; не прерывайте установку."
  [footprint]=" В минимальной системе Debian 12, где ничего этого нет, придётся скачать около %s МБ, и на диске понадобится около %s МБ."
  [sudo_prompt]="[sudo] пароль пользователя %%u для установки пакетов: "
  [sudo_refused]="sudo не принял пароль: запустите %s ещё раз."
  [sudo_stopped]="Установка остановлена на вводе пароля, поэтому ничего не установлено: чтобы установить, запустите %s ещё раз."
  [sudo_needs_terminal]="sudo нужен терминал, чтобы спросить пароль: запустите %s в терминале или попросите root установить пакеты.%s"
  [root_only]="Установить нужные talkdesk пакеты может только root.%s"
  [root_command]="Станьте root (наберите su - и пароль root), выполните эту строку и нажмите Enter, когда apt спросит \"[Д/н]\" или \"[Y/n]\"; затем выйдите из root (наберите exit) и снова запустите %s:"
  [interrupted]="Прошлая установка была прервана; сначала она завершается."
  [lock_waiting]="Другая программа (%s) устанавливает пакеты, как делают автоматические обновления сразу после включения компьютера; ожидание, не дольше %s мин."
  [lock_waiting_start_in]="Another start of talkdesk, in %s, is installing packages; waiting for it, at most %s minutes."
  [lock_waiting_start]="Another start of talkdesk is installing packages; waiting for it, at most %s minutes."
  [lock_waiting_start_in]="Другой запуск talkdesk (в %s) устанавливает пакеты; ожидание, не дольше %s мин."
  [lock_waiting_start]="Другой запуск talkdesk устанавливает пакеты; ожидание, не дольше %s мин."
  [lock_held]="Через %s мин. %s всё ещё устанавливает пакеты. Запустите %s позже."
  [lists_unreachable]="Не удалось получить списки пакетов, поэтому ничего не установлено: проверьте сеть и источники пакетов в %s. Весь вывод записан в %s"
  [install_unfinished]="Установка осталась незавершённой; следующий запуск %s её завершит."
  [install_retried]="Следующий запуск %s попробует установить пакеты ещё раз."
  [another_start]="Другой запуск устанавливает пакеты или собирает talkdesk в %s; ожидание, пока он закончит."
  [not_yours]="В %s есть файлы, которые вы не можете изменить: их оставляет сборка от имени root. Поэтому talkdesk не собрать. Чтобы вернуть их себе, выполните эту строку, а затем снова запустите %s:"
  [not_yours_root]="В %s есть файлы, которые вы не можете изменить: их оставляет сборка от имени root. Поэтому talkdesk не собрать. Чтобы вернуть их себе, станьте root (наберите su - и пароль root), выполните эту строку, выйдите из root (наберите exit) и снова запустите %s:"
  [checkout_of_root]="Папка %s принадлежит root, как бывает после git clone через sudo, поэтому собрать в ней talkdesk нельзя. Чтобы она стала вашей, выполните эту строку, а затем снова запустите %s:"
  [checkout_of_root_root]="Папка %s принадлежит root, как бывает после git clone через sudo, поэтому собрать в ней talkdesk нельзя. Чтобы она стала вашей, станьте root (наберите su - и пароль root), выполните эту строку, выйдите из root (наберите exit) и снова запустите %s:"
  [checkout_of_other]="Папка %s принадлежит пользователю %s, поэтому собрать в ней talkdesk нельзя: склонируйте репозиторий в свою папку."
  [given_back]="Пользователю %s возвращаются файлы в %s."
  [link_not_given_back]="%s — символическая ссылка, поэтому root не возвращает файлы, на которые она указывает."
  [building]="Идёт сборка talkdesk. Первый раз она занимает от 1 до 5 минут, на компьютере с небольшим числом ядер или с большой другой работой дольше."
  [building_changes]="Собирается то, что изменилось в talkdesk."
  [building_tests]="Собираются тесты."
  [build_stopped]="Сборка остановлена; следующий запуск %s её продолжит."
  [failed]="Не получилось. Весь вывод записан в %s"
)

# The locale that names the language of messages, as the C library picks it.
if [[ ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} =~ ^ru(_[A-Z]+)?\.(UTF-8|utf-8|UTF8|utf8)(@.*)?$ ]]; then
  declare -n messages=russian
else
  declare -n messages=english
fi

# message NAME ARGUMENT...: the text, filled in, without a newline.
message() {
  local name=$1
  shift
  # shellcheck disable=SC2059 # The table's texts are the formats.
  printf -- "${messages[$name]}" "$@"
}

# say NAME ARGUMENT...: the text on its own line of the error output, where the scripts talk.
say() {
  message "$@" >&2
  echo >&2
}
